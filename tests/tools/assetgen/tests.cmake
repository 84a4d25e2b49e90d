# Tests of tools/assetgen.
quenz_add_test(assetgen_audio_tests ${CMAKE_CURRENT_LIST_DIR}/AudioTest.cpp LIBS assetgen_audio)
# The art part: sheet packing and writing.
quenz_add_test(ArtSheetTest ${CMAKE_CURRENT_LIST_DIR}/ArtSheetTest.cpp
  ${PROJECT_SOURCE_DIR}/tools/assetgen/AssetContext.cpp LIBS quenz-assetgen-art)
# The data part: documents, tiles and maps, and the checks.
quenz_add_test(assetgen_data_tests
  ${CMAKE_CURRENT_LIST_DIR}/DataCheckTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataDocumentsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataGeneratorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataTilesTest.cpp
  LIBS assetgen ZLIB::ZLIB)

# The generated tree (the build writes it) checked by the generator's own checks
# and by the shared checker. QUENZ_ASSET_PARTS lists the generator parts that
# have landed; the shared checker looks at everything, so it runs once all have.
set(QUENZ_ASSET_PARTS data audio art)
string(REPLACE ";" "," QUENZ_ASSET_PARTS_ARG "${QUENZ_ASSET_PARTS}")
add_test(NAME assetgen_check COMMAND quenz-assetgen --check ${QUENZ_ASSET_ROOT} --parts ${QUENZ_ASSET_PARTS_ARG})
set(QUENZ_SHARED_DIR ${PROJECT_SOURCE_DIR}/../shared CACHE PATH "The shared folder beside the clone")
if(EXISTS ${QUENZ_SHARED_DIR}/tools/check-assets.py)
  add_test(NAME assetgen_check_assets COMMAND python3 ${QUENZ_SHARED_DIR}/tools/check-assets.py ${QUENZ_ASSET_ROOT})
  list(LENGTH QUENZ_ASSET_PARTS QUENZ_ASSET_PART_COUNT)
  if(QUENZ_ASSET_PART_COUNT LESS 3)
    set_tests_properties(assetgen_check_assets PROPERTIES DISABLED TRUE)
  endif()
endif()
quenz_add_test(ArtTreeTest ${CMAKE_CURRENT_LIST_DIR}/ArtTreeTest.cpp
  ${PROJECT_SOURCE_DIR}/tools/assetgen/AssetContext.cpp LIBS quenz-assetgen-art)
