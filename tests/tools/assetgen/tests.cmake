# Tests of tools/assetgen/tests.
quenz_add_test(assetgen_audio_tests ${CMAKE_CURRENT_LIST_DIR}/AudioTest.cpp LIBS assetgen_audio)
# The art part: sheet packing and writing.
quenz_add_test(ArtSheetTest ${CMAKE_CURRENT_LIST_DIR}/ArtSheetTest.cpp
  ${PROJECT_SOURCE_DIR}/tools/assetgen/AssetContext.cpp LIBS quenz-assetgen-art)
