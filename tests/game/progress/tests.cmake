quenz_add_test(game_progress_tests ${CMAKE_CURRENT_LIST_DIR}/GateMgrTest.cpp ${CMAKE_CURRENT_LIST_DIR}/GameDataMgrTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropsMgrTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopPageTest.cpp LIBS quenz_game)
quenz_add_test(game_stamina_tests ${CMAKE_CURRENT_LIST_DIR}/ThewTest.cpp LIBS quenz_game)
target_include_directories(game_stamina_tests PRIVATE ${PROJECT_SOURCE_DIR})
