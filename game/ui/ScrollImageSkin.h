#pragma once
// A scroll bar's drawing: a three-part track (head, middle, tail) and an
// indicator placed along it by a percentage (0 = start, 1 = end). The images are
// the theme entries <p>scrollbg, <p>scrollbghead, <p>scrollbgtail and
// <p>scrollindicator, where p is "h" or "v" (see HScrollImageSkin, VScrollImageSkin).
#include <string>

#include "game/ui/BasSkin.h"

namespace uilib {

class BasAreaSkin;

class ScrollImageSkin : public BasSkin {
 public:
  // Stores p (clamped to 0..1) and moves the indicator once the images are found.
  void setIndicatorPercent(float p);
  float getIndicatorPercent() const { return indicatorPercent; }

  // Finds the four images; false, with one log line, when one is missing.
  bool init() override;
  // Always the track image's size.
  void getPreferedSize(stage::Size& size) override;
  void setEnabled(bool e) override;
  BasAreaSkin* getIndicator() const { return indicator; }

 protected:
  ScrollImageSkin() = default;
  // "h" or "v": the prefix of the entry names.
  virtual const char* entryPrefix() const = 0;
  // Places the indicator for indicatorPercent.
  virtual void placeIndicator() = 0;
  static void placePart(BasAreaSkin* part, stage::Vec2 anchor, stage::Vec2 at);

  BasAreaSkin* head = nullptr;
  BasAreaSkin* tail = nullptr;
  BasAreaSkin* middle = nullptr;
  BasAreaSkin* indicator = nullptr;
  float indicatorPercent = 0;

 private:
  // Reads the images of entries; false, after the log line naming entries[0], when one is missing.
  bool findImages(NormalDataDef* data, const std::string* entries, std::string* images, int count);
};

}  // namespace uilib
