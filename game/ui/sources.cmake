# game/ui: the uilib widget toolkit.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NameGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThemeMgr.cpp
)
