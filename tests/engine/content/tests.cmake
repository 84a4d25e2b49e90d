# Tests of engine/content/tests.
