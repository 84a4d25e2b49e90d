# Benchmarks: drawing (scene graph to render queue, software rasterising).
quenz_add_bench(engine_draw_bench ${CMAKE_CURRENT_LIST_DIR}/EngineDrawBench.cpp)
quenz_add_bench(soft_frame_bench ${CMAKE_CURRENT_LIST_DIR}/SoftFrameBench.cpp LIBS quenz_game)
target_include_directories(soft_frame_bench PRIVATE ${PROJECT_SOURCE_DIR})
