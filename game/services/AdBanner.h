#pragma once
// The game's side of the host's banner and sharing: each call looks up the
// host's static method by class, name and signature on stage's HostBridge and
// calls it when the host has one; without one the call does nothing. No state.
#include <string>

class AdBanner {
 public:
  static constexpr const char* kHostClass = "com/qv/trevaldo/JniTestHelper";

  static AdBanner* getInstance();

  // Asks the host to show its banner.
  void showBanner();
  // Hands the share message and the picture's path to the host.
  void shareGame(const std::string& text, const std::string& imagePath);
  // Hosts without these leave them to the platform: they do nothing.
  void hideBanner() {}
  void showFullAds() {}
  void loadInterstitialAds() {}
  void showInterstitialAds() {}

 private:
  AdBanner() = default;
};
