# Benchmarks: engine (logic step, touch dispatch).
quenz_add_bench(engine_step_bench ${CMAKE_CURRENT_LIST_DIR}/EngineStepBench.cpp)
