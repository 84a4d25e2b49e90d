# content/text: bitmap fonts and particle files.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleConfig.cpp
)
