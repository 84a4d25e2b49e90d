# scene/text: the text and particle nodes, and the TrueType rasterizer under TextLabel.
target_sources(stage PRIVATE
  ${PROJECT_SOURCE_DIR}/engine/platform/FontRasterizer.cpp
)
