quenz_add_test(game_screens_tests ${CMAKE_CURRENT_LIST_DIR}/RunScreensTest.cpp ${CMAKE_CURRENT_LIST_DIR}/HeadRoleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameFinishPageTest.cpp LIBS quenz_game)
target_include_directories(game_screens_tests PRIVATE ${PROJECT_SOURCE_DIR})
