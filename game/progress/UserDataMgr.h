#pragma once
// The game's handle on the engine's key-value store of saved progress.
namespace stage {
class KeyValueStore;
}

class UserDataMgr {
 public:
  static UserDataMgr* getInstance();
  stage::KeyValueStore& getStore();

 private:
  UserDataMgr() = default;
};
