# Benchmarks: drawing.
