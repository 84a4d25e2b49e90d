# scene/text: the text and particle nodes, and the TrueType rasterizer under TextLabel.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BitmapLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLabel.cpp
  ${PROJECT_SOURCE_DIR}/engine/platform/FontRasterizer.cpp
)
