# game/menus: the main menu and its pop-up pages.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EntryLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasPageWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleIntroWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasRecordWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoalRecordWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HistoryRecordWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScoreRecordWidget.cpp
)
