quenz_add_test(game_shell_tests ${CMAKE_CURRENT_LIST_DIR}/GameBoardTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MainLayerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunReplayTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ReplayMgrTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ShopAutoPlayerTest.cpp
  LIBS quenz_game)
target_include_directories(game_shell_tests PRIVATE ${PROJECT_SOURCE_DIR})
quenz_add_test(game_menu_bot_tests ${CMAKE_CURRENT_LIST_DIR}/MenuAutoPlayerTest.cpp LIBS quenz_game)
target_include_directories(game_menu_bot_tests PRIVATE ${PROJECT_SOURCE_DIR})
