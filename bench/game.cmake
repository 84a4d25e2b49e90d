# Benchmarks: game.
