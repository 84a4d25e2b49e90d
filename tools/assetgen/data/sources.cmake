# quenz-assetgen: the data part (documents, tile maps, fonts, particles).
target_sources(quenz-assetgen PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BackgroundBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFontBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigDocuments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlyphFaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoldPatternBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroundPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanePainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunMapBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkyPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TileAtlas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TiledMapFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TmxWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlWriter.cpp
)
