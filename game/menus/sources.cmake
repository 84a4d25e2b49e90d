# game/menus: the main menu and its pop-up pages.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EntryLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasPageWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingWidget.cpp
)
