# engine/runtime: the director, scheduler, input dispatchers and transitions.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Director.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyDispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchDispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransitionFade.cpp
)
