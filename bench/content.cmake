# Benchmarks: content.
