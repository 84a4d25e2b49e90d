quenz_add_test(game_actors_tests ${CMAKE_CURRENT_LIST_DIR}/MapNpcMgrTest.cpp LIBS quenz_game)
