# quenz-assetgen: the art part, a library so the tests can drive it too.
add_library(quenz-assetgen-art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AppIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArtBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArtGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreatureArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Emblems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroRig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Kit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaxRectsPacker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PngWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunScreenArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiThemeArt.cpp
)
target_include_directories(quenz-assetgen-art PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quenz-assetgen-art PUBLIC stage PkgConfig::CAIRO SDL2_image::SDL2_image SDL2::SDL2)
target_link_libraries(quenz-assetgen PRIVATE quenz-assetgen-art)
