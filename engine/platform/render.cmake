# platform/render: the renderer, its SDL and pixman back ends, textures, the render queue.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutputPositions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixmanRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PremultipliedPixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaledPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoftBandPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoftDrawPlan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkerPool.cpp
)
