/*
 * Builds the singleton on first request and lets init load once.
 */
#include "game/progress/PropsDataMgr.h"

PropsDataMgr* PropsDataMgr::getInstance() {
  static PropsDataMgr* instance = new PropsDataMgr();
  return instance;
}

void PropsDataMgr::init() {
  if (initDone) return;
  loadProps();
  initDone = true;
}
