# Scenario tests: the whole program headless from launch, as a player would meet it.
quenz_add_test(scenario_tests ${CMAKE_CURRENT_LIST_DIR}/LaunchScenarioTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RunScenarioTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RunScreensScenarioTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuScenarioTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ControllerScenarioTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagesScenarioTest.cpp)
target_compile_definitions(scenario_tests PRIVATE QUENZ_BIN="$<TARGET_FILE:quenz>")
target_include_directories(scenario_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(scenario_tests PRIVATE nlohmann_json::nlohmann_json)
add_dependencies(scenario_tests quenz)
