quenz_add_test(game_ui_tests ${CMAKE_CURRENT_LIST_DIR}/NameGeneratorTest.cpp LIBS quenz_game)
