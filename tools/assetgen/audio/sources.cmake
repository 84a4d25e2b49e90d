# quenz-assetgen: the audio part.
target_sources(quenz-assetgen PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioGenerator.cpp
)
