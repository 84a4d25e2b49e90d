# Benchmarks: game.
quenz_add_bench(startup_bench ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp LIBS quenz_game)
