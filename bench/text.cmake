# Benchmarks: text (bitmap-font label layout).
quenz_add_bench(text_bench ${CMAKE_CURRENT_LIST_DIR}/TextBench.cpp)
