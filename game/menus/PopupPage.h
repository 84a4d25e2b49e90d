#pragma once
// A page that opens over the main menu (or over the finish page) and that the
// back key closes: closePage() does what the page's own close button does,
// saving what the page saves on close. A page that is already closing ignores it.
class PopupPage {
 public:
  virtual ~PopupPage() = default;
  virtual void closePage() = 0;
};
