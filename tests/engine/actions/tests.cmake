# Tests of engine/actions/tests.
