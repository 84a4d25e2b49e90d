# Benchmarks: the world actors.
quenz_add_bench(actors_bench ${CMAKE_CURRENT_LIST_DIR}/ActorsBench.cpp LIBS quenz_game)
