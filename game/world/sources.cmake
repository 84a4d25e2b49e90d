# game/world: maps, backgrounds, generator, hero, move controllers, utilities.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClientSrandGen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utilities.cpp
)
