# Tests of engine/platform/render-tests.
