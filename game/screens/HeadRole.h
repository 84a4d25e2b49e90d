#pragma once
// The menu's head of the current role: its portrait, and beside it an info
// panel with the role's name picture, level and hit points. It follows the
// gate manager's role changes: a new current role rebuilds it, an upgrade of the
// shown role refreshes its numbers.
#include "game/ui/BasWidget.h"

struct RoleDef;

namespace stage {
class BitmapLabel;
}

class HeadRole : public uilib::BasWidget {
 public:
  // Joins parent (when given) and fills it; shows no role until setRole().
  explicit HeadRole(uilib::BasWidget* parent = nullptr);
  const char* className() const override { return "HeadRole"; }

  // Rebuilds the head for roleIndex (1 to 4); an unknown index shows nothing.
  void setRole(int roleIndex);
  // The shown role's index, or 0 before any.
  int getCurrIndex() const;
  void onRoleIndexChangeListener(stage::Node* sender, void* data);
  void onRoleInfoChangeListener(stage::Node* sender, void* data);
  const std::string& getLevelText() const;
  // The plaque beside the portrait holding the name, level and hit points, or null before any role.
  uilib::BasWidget* getInfoPanel() const { return infoPanel; }
  const std::string& getHpText() const;

 private:
  void updateRole(int roleIndex);
  stage::BitmapLabel* addNumber(int value, float vertical, const char* name);

  uilib::BasWidget* headRoot = nullptr;
  const RoleDef* roleDef = nullptr;
  uilib::BasWidget* infoPanel = nullptr;
  stage::BitmapLabel* levelLabel = nullptr;
  stage::BitmapLabel* hpLabel = nullptr;
};
