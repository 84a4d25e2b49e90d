# Benchmarks: content (map chaining from the parsed-map cache, sprite-sheet loading).
quenz_add_bench(content_bench ${CMAKE_CURRENT_LIST_DIR}/ContentBench.cpp)
