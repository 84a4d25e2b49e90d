# Tests of the platform services: key-value store, audio, host bridge.
quenz_add_test(platform_services_tests
  ${CMAKE_CURRENT_LIST_DIR}/AudioTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostBridgeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundFileCheckTest.cpp)
