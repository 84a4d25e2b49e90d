# engine/scene drawing nodes: sprites and their frames, colour layers, progress
# bars, render targets and clipping.
target_sources(stage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClippingNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteBatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteFrame.cpp
)
