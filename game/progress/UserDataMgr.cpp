/*
 * Gives callers one lazily created object, never deleted, that passes on the engine's shared
 * store.
 */
#include "game/progress/UserDataMgr.h"

#include "engine/platform/KeyValueStore.h"

UserDataMgr* UserDataMgr::getInstance() {
  static UserDataMgr* instance = new UserDataMgr();
  return instance;
}

stage::KeyValueStore& UserDataMgr::getStore() { return stage::KeyValueStore::shared(); }
