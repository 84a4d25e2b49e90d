# quenz-assetgen: the data part.
target_sources(quenz-assetgen PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataGenerator.cpp
)
