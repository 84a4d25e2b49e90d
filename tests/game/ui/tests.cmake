quenz_add_test(game_ui_tests
  ${CMAKE_CURRENT_LIST_DIR}/NameGeneratorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchNodeLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchNodeTouchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasUiNodeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeActionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FSizeWidgetContainerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThemedWidgetTest.cpp
  LIBS quenz_game)

quenz_add_test(game_ui_widget_tests
  ${CMAKE_CURRENT_LIST_DIR}/SkinTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollAreaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputBoxTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusNavigatorTest.cpp
  LIBS quenz_game)
