#pragma once
// What a ScrollView tells its owner: the content moved (by a drag, inertia, a
// bounce, the wheel or a new offset).
namespace stage {

class ScrollView;

class ScrollViewListener {
 public:
  virtual ~ScrollViewListener() = default;
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

}  // namespace stage
