# game/screens: the head-up panel, the start page, the revive offer, the finish page.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameFinishPage.cpp
)
