# Tests of tools/assetgen/tests.
