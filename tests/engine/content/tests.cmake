# Tests of engine/content: files, property lists, sheets, textures, animations, maps.
quenz_add_test(content_tests
  ${CMAKE_CURRENT_LIST_DIR}/AnimateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Base64Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImagePrefetchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InspectorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlistTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteFramesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteSheetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TexturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TiledReferenceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TileMapTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxParserTest.cpp
)
