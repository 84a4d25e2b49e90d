# engine/content: files, XML and property lists, textures, sprite sheets, animations, maps.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Base64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Inflate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Plist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlistValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlDocument.cpp
)
