# engine/content: files, XML and property lists, textures, sprite sheets, animations, maps.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../actions/Animate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BandedPng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Base64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentInspectors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImagePrefetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Inflate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Inspector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Plist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlistValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteFrames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sprites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Textures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxInspector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxLayerDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxObjectReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxReadState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxTilesetReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Zstd.cpp
)
# zstd-compressed map layers.
target_link_libraries(stage PUBLIC PkgConfig::ZSTD)
# Banded PNGs: their bands inflate (and their checksums add up) with libdeflate, a good deal faster than zlib.
target_link_libraries(stage PRIVATE PkgConfig::DEFLATE)
# The inspector prints JSON.
target_link_libraries(stage PUBLIC nlohmann_json::nlohmann_json)
