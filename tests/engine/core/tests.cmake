quenz_add_test(core_tests ${CMAKE_CURRENT_LIST_DIR}/CoreTest.cpp)
