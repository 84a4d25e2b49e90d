#pragma once
// The 1.7 s preview of a picked-up skill while the run is paused: the hero in
// the skill's special form (big god, big wheel, eat gold, ice bound) crosses a
// dark band, then the skill is handed back to the board, which resumes and
// starts it. Fills its parent; empty between previews.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/ui/BasWidget.h"

class SkillPreWidget : public uilib::BasWidget {
 public:
  static constexpr float kPreviewSeconds = 1.7f;

  explicit SkillPreWidget(uilib::BasWidget* parent);
  const char* className() const override { return "SkillPreWidget"; }

  // Called with the widget and a pointer to the previewed prop type (an int).
  template <class T>
  void setSkillCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    skillListener = stage::Callback(target, selector);
  }
  // Shows the preview of type for the role; an unknown type logs one line and is handed back at once.
  void startSkillByType(int roleIndex, int type);
  void onAnimFinished(stage::Node* sender, void* data);
  bool isShowing() const { return showing; }
  int getSkillType() const { return skillType; }
  // The hero picture shown for type and role, or empty for an unknown type.
  static std::string heroPictureOf(int roleIndex, int type);
  // Every picture file a preview for the role can show.
  static std::vector<std::string> picturesOf(int roleIndex);

 private:
  stage::Callback skillListener;
  int skillType = 0;
  bool showing = false;
};
