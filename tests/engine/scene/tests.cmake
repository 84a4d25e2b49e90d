quenz_add_test(scene_tests ${CMAKE_CURRENT_LIST_DIR}/NodeTest.cpp)
