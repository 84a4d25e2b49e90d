# engine/core: reference counting, geometry, colours, call-backs, logging.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Affine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefCounted.cpp
)
