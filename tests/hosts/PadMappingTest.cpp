/*
 * Looks up controller buttons in PadMapping, once as in a run and once as elsewhere, and compares
 * the key name and the back flag of the resulting action.
 */
#include "hosts/PadMapping.h"

#include <gtest/gtest.h>

using quenz::PadAction;
using quenz::PadMapping;

// In a run the buttons play (tap, pause, skill, props); elsewhere they move and press the focus.
TEST(PadMapping, ButtonsPlayInARunAndNavigateElsewhere) {
  struct Case {
    SDL_GameControllerButton button;
    const char* inRun;
    const char* elsewhere;
  };
  // An empty name means that the button gives no key there: X acts only in a run, and the guide
  // button in neither case.
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, "Space", "Return"},         {SDL_CONTROLLER_BUTTON_START, "P", "Return"},
      {SDL_CONTROLLER_BUTTON_X, "R", ""},                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "1", "Tab"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "2", "Tab"},    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "3", "Left"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "4", "Up"},           {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "5", "Right"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "6", "Down"},       {SDL_CONTROLLER_BUTTON_GUIDE, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadMapping::forButton(c.button, true).key, c.inRun) << c.button;
    EXPECT_EQ(PadMapping::forButton(c.button, false).key, c.elsewhere) << c.button;
    EXPECT_FALSE(PadMapping::forButton(c.button, true).back);
  }
  // B is the back button in both cases and carries no key name, so one press does not ask for two
  // things.
  for (bool inRun : {true, false}) {
    PadAction b = PadMapping::forButton(SDL_CONTROLLER_BUTTON_B, inRun);
    EXPECT_TRUE(b.back);
    EXPECT_TRUE(b.key.empty());
  }
}
