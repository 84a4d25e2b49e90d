# Tests of engine/actions: easing curves.
quenz_add_test(easing_tests ${CMAKE_CURRENT_LIST_DIR}/EasingTest.cpp)
