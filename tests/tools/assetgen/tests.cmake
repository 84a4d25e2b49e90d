# Tests of tools/assetgen/tests.
quenz_add_test(assetgen_audio_tests ${CMAKE_CURRENT_LIST_DIR}/AudioTest.cpp LIBS assetgen_audio)
