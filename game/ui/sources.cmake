# game/ui: the uilib widget toolkit.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NameGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasAnchor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SizePolicy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NullFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasSkin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineAxis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasNodeAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasNodeEffectAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveInNodeAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveOutNodeAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaleEffectAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwayEffectAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShineEffectAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimEffectAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiNodeActionFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FSizeWidgetContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasNodeDelegateWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FSizeNodeDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasNodeLimitWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThemeMgr.cpp
)
