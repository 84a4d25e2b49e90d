# quenz-assetgen: the audio part (music composed in code, effects, Ogg Vorbis).
# The synthesis is a library of its own so the tests can drive it.
add_library(assetgen_audio STATIC
  ${CMAKE_CURRENT_LIST_DIR}/EffectLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Instruments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicComposer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SampleBuffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VorbisWriter.cpp
)
target_include_directories(assetgen_audio PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(assetgen_audio PUBLIC stage PkgConfig::VORBIS)
target_sources(quenz-assetgen PRIVATE ${CMAKE_CURRENT_LIST_DIR}/AudioGenerator.cpp)
target_link_libraries(quenz-assetgen PRIVATE assetgen_audio)
