# Benchmarks: engine.
