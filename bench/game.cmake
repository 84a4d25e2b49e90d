# Benchmarks: game.
quenz_add_bench(startup_bench ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp LIBS quenz_game)
quenz_add_bench(game_run_bench ${CMAKE_CURRENT_LIST_DIR}/GameRunBench.cpp LIBS quenz_game)
target_include_directories(game_run_bench PRIVATE ${PROJECT_SOURCE_DIR})
quenz_add_bench(memory_bench ${CMAKE_CURRENT_LIST_DIR}/MemoryBench.cpp LIBS quenz_game)
target_include_directories(memory_bench PRIVATE ${PROJECT_SOURCE_DIR})
