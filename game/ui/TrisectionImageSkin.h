#pragma once
// A three-part bar: a head and a tail kept at their size and a middle stretched
// between them. The images are the theme entries <base>head, <base>tail and
// <base> (see HTrisectionImageSkin, VTrisectionImageSkin). A bar shorter than
// its head and tail together shrinks both to fit and hides the middle.
#include <string>

#include "game/ui/BasSkin.h"

namespace uilib {

class BasAreaSkin;

class TrisectionImageSkin : public BasSkin {
 public:
  // Finds the three images; false, with one log line, when one is missing.
  bool init() override;
  void setEnabled(bool e) override;
  BasAreaSkin* getHead() const { return head; }
  BasAreaSkin* getTail() const { return tail; }
  BasAreaSkin* getMiddle() const { return middle; }

 protected:
  TrisectionImageSkin() = default;
  // Takes the entry names from base with the current theme, then the frame size.
  void prepare(const stage::Size& size, const std::string& base);
  static stage::Size sizeOf(const BasAreaSkin* part);
  static void placePart(BasAreaSkin* part, stage::Vec2 anchor, stage::Vec2 at, float scaleX, float scaleY);

  BasAreaSkin* head = nullptr;
  BasAreaSkin* tail = nullptr;
  BasAreaSkin* middle = nullptr;
  std::string headName;
  std::string tailName;
  std::string middleName;
};

}  // namespace uilib
