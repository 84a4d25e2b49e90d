# Sources of the game library, by subsystem.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/shell/AppDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/BasUiNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/UiRootWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/EntryScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/LaunchOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/MainLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/MainScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/GameBoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/GameRunMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/ReplayMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/RunReplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/GameBoardLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/AutoPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/ShopAutoPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/MenuAutoPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell/RunForecast.cpp
)
