# Tests of the text and particle content: bitmap fonts, labels, particle systems.
quenz_add_test(text_tests
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFontTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontRasterizerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleConfigTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextInspectorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FuzzRegressionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapLabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleSystemTest.cpp)
