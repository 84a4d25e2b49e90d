quenz_add_test(game_resources_tests ${CMAKE_CURRENT_LIST_DIR}/BasXmlSettingTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LangDefTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UiThemeMgrTest.cpp LIBS quenz_game)
