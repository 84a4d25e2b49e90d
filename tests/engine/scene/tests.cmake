# Tests of engine/scene/tests.
