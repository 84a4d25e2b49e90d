# Benchmarks: map layer formats (base64 + zstd against CSV).
quenz_add_bench(tmx_bench ${CMAKE_CURRENT_LIST_DIR}/TmxBench.cpp)
