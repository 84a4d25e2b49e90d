# Tests of engine/runtime/tests.
