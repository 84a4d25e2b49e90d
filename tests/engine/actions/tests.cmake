# Tests of engine/actions: easing curves, actions on nodes, the runner.
quenz_add_test(easing_tests ${CMAKE_CURRENT_LIST_DIR}/EasingTest.cpp)
quenz_add_test(actions_tests ${CMAKE_CURRENT_LIST_DIR}/ActionsTest.cpp)
