# quenz-assetgen: the art part.
target_sources(quenz-assetgen PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ArtGenerator.cpp
)
