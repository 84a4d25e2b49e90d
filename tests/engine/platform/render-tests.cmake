# Tests of the renderer and the drawing nodes, on the software renderer.
quenz_add_test(render_tests
  ${CMAKE_CURRENT_LIST_DIR}/RendererTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoftRendererTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/engine/scene/SpriteTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/engine/scene/CullingTest.cpp
)
