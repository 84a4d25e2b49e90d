# Tests of tools/assetgen/tests.
# The art part: sheet packing and writing.
quenz_add_test(ArtSheetTest ${CMAKE_CURRENT_LIST_DIR}/ArtSheetTest.cpp
  ${PROJECT_SOURCE_DIR}/tools/assetgen/AssetContext.cpp LIBS quenz-assetgen-art)
