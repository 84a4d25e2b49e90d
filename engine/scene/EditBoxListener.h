#pragma once
// What an EditBox tells its owner while the user types into it.
#include <string>

namespace stage {

class EditBox;

class EditBoxListener {
 public:
  virtual ~EditBoxListener() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string&) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  // The return key was pressed (editing ends right after).
  virtual void editBoxReturn(EditBox*) {}
};

}  // namespace stage
