quenz_add_test(game_menus_tests
  ${CMAKE_CURRENT_LIST_DIR}/SettingWidgetTest.cpp
  LIBS quenz_game)
