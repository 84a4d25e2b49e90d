# Tests of engine/platform/services-tests.
