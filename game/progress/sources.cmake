# game/progress: saved progress, data loading, props, shop, stamina.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GateMgr.cpp
)
