quenz_add_test(engine_scene_widget_tests
  ${CMAKE_CURRENT_LIST_DIR}/ScrollViewTest.cpp)
