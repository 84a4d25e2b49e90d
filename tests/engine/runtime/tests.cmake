quenz_add_test(runtime_tests
  ${CMAKE_CURRENT_LIST_DIR}/DirectorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyDispatcherTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SchedulerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchDispatcherTest.cpp)
