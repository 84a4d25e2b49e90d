# content/text: bitmap fonts and particle files, their caches and inspector kinds.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFontBlocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFontInspector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleConfigs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleInspector.cpp
)
