# game/screens: the run's head-up panel, the prop bar, the start page, the skill preview, the revive offer and the finish page.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameHeadRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropsItemDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropsWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReviveWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillPreWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameFinishPage.cpp
)
