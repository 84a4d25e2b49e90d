# game/actors: the NPC manager, enemies, bosses, drops, pickups, effects, animation sprites.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AttackNpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasAnimSprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasMapMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasNpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BigGodEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BigWheelEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Boss1NpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Boss2NpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Boss3NpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Boss4NpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Boss5NpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BossNpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BurstAnims.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EatGoldEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapDropSprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNpcMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NormalNpcMoveRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RollMoveSprite.cpp
)
