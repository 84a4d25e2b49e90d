# Tests of engine/content/text-tests.
