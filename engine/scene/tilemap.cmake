# scene/tilemap: the Tiled map node and its layers.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TileMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TileMapLayer.cpp
)
