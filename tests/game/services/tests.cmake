quenz_add_test(game_services_tests ${CMAKE_CURRENT_LIST_DIR}/SysSettingTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SoundMgrTest.cpp LIBS quenz_game)
