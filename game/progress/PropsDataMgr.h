#pragma once
// A placeholder for prop data kept apart from the run's prop table: it loads
// nothing and only remembers that it was initialised.
class PropsDataMgr {
 public:
  static PropsDataMgr* getInstance();
  void init();
  bool isInit() const { return initDone; }

 private:
  PropsDataMgr() = default;
  void loadProps() {}
  bool initDone = false;
};
