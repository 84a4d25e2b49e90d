quenz_add_test(game_world_tests ${CMAKE_CURRENT_LIST_DIR}/UtilitiesTest.cpp LIBS quenz_game)
