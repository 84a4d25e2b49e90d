# game/resources: settings documents, UI resources and themes, language strings.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BasXmlSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LangDef.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LangSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NormalDataDef.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelfAdaptBgData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiThemeDef.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiThemeMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiResMgr.cpp
)
