# Tests of the hosts: the command line, the input script, headless runs end to end.
quenz_add_test(hosts_tests
  ${CMAKE_CURRENT_LIST_DIR}/HostOptionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputScriptTest.cpp
  LIBS quenz_host)
