# Tests of tools/assetgen.
quenz_add_test(assetgen_audio_tests ${CMAKE_CURRENT_LIST_DIR}/AudioTest.cpp LIBS assetgen_audio)
# The art part: sheet packing and writing, and the PNG writer.
quenz_add_test(ArtSheetTest ${CMAKE_CURRENT_LIST_DIR}/ArtSheetTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PngWriterTest.cpp
  ${PROJECT_SOURCE_DIR}/tools/assetgen/AssetContext.cpp LIBS quenz-assetgen-art)
# The checks of the art part against freshly drawn art, of the audio part against the built sounds.
quenz_add_test(assetgen_check_tests ${CMAKE_CURRENT_LIST_DIR}/CheckArtTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CheckAudioTest.cpp
  LIBS assetgen)
# The data part: documents, tiles and maps, and the checks.
quenz_add_test(assetgen_data_tests
  ${CMAKE_CURRENT_LIST_DIR}/DataCheckTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataDocumentsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataGeneratorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataTilesTest.cpp
  LIBS assetgen ZLIB::ZLIB)

# The generated tree (the build writes it) checked by the generator's own checks
# and by the shared checker, which lives beside the clone.
add_test(NAME assetgen_check COMMAND quenz-assetgen --check ${QUENZ_ASSET_ROOT})
set(QUENZ_SHARED_DIR ${PROJECT_SOURCE_DIR}/../shared CACHE PATH "The shared folder beside the clone")
if(EXISTS ${QUENZ_SHARED_DIR}/tools/check-assets.py)
  add_test(NAME assetgen_check_assets COMMAND python3 ${QUENZ_SHARED_DIR}/tools/check-assets.py ${QUENZ_ASSET_ROOT})
endif()
# The art part's whole output: frames in sheets, roll length, boss mouths, the engine's frame cache, determinism.
quenz_add_test(ArtTreeTest ${CMAKE_CURRENT_LIST_DIR}/ArtTreeTest.cpp
  ${PROJECT_SOURCE_DIR}/tools/assetgen/AssetContext.cpp LIBS quenz-assetgen-art)
# The item pictures of the generated tree.
quenz_add_test(ItemArtTest ${CMAKE_CURRENT_LIST_DIR}/ItemArtTest.cpp
  ${PROJECT_SOURCE_DIR}/tools/assetgen/AssetContext.cpp LIBS quenz-assetgen-art)
