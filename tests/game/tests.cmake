# Tests of the game library, by subsystem.
include(${CMAKE_CURRENT_LIST_DIR}/resources/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/services/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/world/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ui/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/progress/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/shell/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/actors/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/menus/tests.cmake)
