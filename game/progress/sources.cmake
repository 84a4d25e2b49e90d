# game/progress: saved progress, data loading, props, shop, stamina.
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GateMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropsMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThewBuyWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThewWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasGiftWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BigGiftWidget.cpp
)
target_sources(quenz_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameDataMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropsDataMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserDataMgr.cpp
)
