# game/actors: the NPC manager, enemies, bosses, drops, pickups, effects, animation sprites.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BasAnimSprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNpcMgr.cpp
)
