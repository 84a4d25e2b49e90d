quenz_add_test(game_menus_tests
  ${CMAKE_CURRENT_LIST_DIR}/SettingWidgetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntryLayerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyWidgetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordWidgetTest.cpp
  LIBS quenz_game)
target_include_directories(game_menus_tests PRIVATE ${PROJECT_SOURCE_DIR})
