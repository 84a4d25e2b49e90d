quenz_add_test(game_world_tests ${CMAKE_CURRENT_LIST_DIR}/UtilitiesTest.cpp LIBS quenz_game)
quenz_add_test(game_world_run_tests
  ${CMAKE_CURRENT_LIST_DIR}/MoveControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasTiledMapTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunSpriteRoleTest.cpp
  LIBS quenz_game)
quenz_add_test(game_world_scene_tests
  ${CMAKE_CURRENT_LIST_DIR}/GameTiledBgTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameGeneratorTest.cpp
  LIBS quenz_game)
target_include_directories(game_world_scene_tests PRIVATE ${PROJECT_SOURCE_DIR})
