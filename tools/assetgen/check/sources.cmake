# quenz-assetgen: the checks behind --check.
target_sources(quenz-assetgen PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AssetChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocumentCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThemeCheck.cpp
)
