# game/services: sound, system settings, the host bridge.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AdBanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SysHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SysSetting.cpp
)
