#pragma once
// The game library's one entry point for the hosts: the application call-ins.
namespace quenz {

class AppDelegate {
 public:
  // The host has opened its window and set up stage; runs the first scene.
  bool applicationDidFinishLaunching();
  // The application went to the background (focus lost, minimised).
  void applicationDidEnterBackground();
  // The application came back to the foreground.
  void applicationWillEnterForeground();
};

}  // namespace quenz
