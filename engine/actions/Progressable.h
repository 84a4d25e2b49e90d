#pragma once
// A node whose look follows a percentage (0..100), such as a progress bar; the
// progress actions drive any target that implements it.
namespace stage {

class Progressable {
 public:
  virtual ~Progressable() = default;
  virtual void setPercentage(float percent) = 0;
  virtual float getPercentage() const = 0;
};

}  // namespace stage
