# Benchmarks: drawing (scene graph to render queue, software rasterising).
quenz_add_bench(engine_draw_bench ${CMAKE_CURRENT_LIST_DIR}/EngineDrawBench.cpp)
