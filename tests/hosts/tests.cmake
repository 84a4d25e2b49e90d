# Tests of the hosts: the command line, the input script, the bridge and log
# file, and headless runs of the built program end to end.
quenz_add_test(hosts_tests
  ${CMAKE_CURRENT_LIST_DIR}/DesktopBridgeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FramePacerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostOptionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InspectRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstallLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputScriptTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReplayRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeDumpTest.cpp
  LIBS quenz_host)
target_compile_definitions(hosts_tests PRIVATE QUENZ_BIN="$<TARGET_FILE:quenz>")
add_dependencies(hosts_tests quenz)
