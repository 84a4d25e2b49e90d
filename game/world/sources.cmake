# game/world: maps, backgrounds, generator, hero, move controllers, utilities.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClientSrandGen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utilities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GhostRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasMoveController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoleMoveController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteMoveController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapElemMoveController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasRoleAttr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasTiledMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunTiledMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasSpriteRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunSpriteRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameTiledBg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoldMap.cpp
)
