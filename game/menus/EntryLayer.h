#pragma once
// The main menu, the only layer of the menu scene: the title, the role gallery
// (one role at a time with its hit points and revives, and the buttons that
// upgrade or unlock it with gold; the cost panel shows the price of either), the player's gold and stamina, the page
// buttons, and the start button. It owns the game board, made on the first run
// at z-order 10000 and reused, hidden, between runs, and takes the board's won,
// failed, quit and share call-backs. It ticks stamina every 60 s and offers the
// daily reward once, 0.6 s after it is built.
//
// Pages open on popupParent, newest on top. Keys:
//   key      state                          result
//   Esc      a page open (the finish page   the page on top closes as its close button would
//            is one)
//   Esc      a run shown                    the board decides
//   Esc      the menu alone                 the program ends
//   Left     the menu alone                 "leftshift": the next role
//   Right    the menu alone                 "rightshift": the previous role
//   Return   the menu alone                 the focused button (the focus navigator starts
//                                           on the start button)
//
//   1. Construction   2. The panel   3. The gallery   4. Gold and stamina
//   5. Runs and the board's call-backs   6. Sharing   7. Pages   8. Keys
#include <string>

#include "engine/core/Vec2.h"
#include "game/shell/BasUiNode.h"

class BasAnimSprite;
class BasPageWidget;
class GameBoard;
class GameFinishPage;
class HeadRole;
class ThewWidget;

namespace stage {
class BitmapLabel;
class Sprite;
}  // namespace stage

namespace uilib {
class BasButton;
class BasWidget;
class TouchNode;
}  // namespace uilib

class EntryLayer : public BasUiNode {
 public:
  static constexpr int kBoardZ = 10000;
  static constexpr float kThewTickSeconds = 60;
  static constexpr float kDailyCheckSeconds = 0.6f;

  // Registers the gold listener and builds the menu. Queued for releaseLater().
  static EntryLayer* create();
  ~EntryLayer() override;
  const char* className() const override { return "EntryLayer"; }

  // ---- 1. Construction
  // Starts the run asked for with --run, once per process.
  void onEnterTransitionDidFinish() override;

  // ---- 3. The gallery
  int getShownRole() const { return shownRole; }
  // "leftshift": the next role (4 wraps to 1); "rightshift": the previous one.
  void showNextRole();
  void showPreviousRole();
  // Upgrades the shown role with gold, or opens the shop when the gold is short.
  void upgradeShownRole();
  // Unlocks the shown role at level 1 for the price of that level, or opens the
  // shop when the gold is short.
  void unlockShownRole();

  // ---- 4. Gold and stamina
  // "x" + gold, or "-x" + its absolute value for a negative amount.
  static std::string goldText(int gold);
  const std::string& getGoldText() const;
  // The 60-second tick: drains 5 while a run is shown, refills 1 up to 120 in
  // the menu, then saves; unlimited stamina stops the tick for good.
  void onThewTick(float dt);
  bool isThewTicking() const;

  // ---- 5. Runs and the board's call-backs
  // The start button: a run of the current role when there is stamina, else the stamina shop.
  void startPressed();
  // Starts a run of roleIndex on the board (made on the first run).
  void createGame(int roleIndex);
  // Shows or hides the menu's root widget.
  void setSelfVisible(bool visible);
  // Null before the first run.
  GameBoard* getGameBoard() const { return gameBoard; }
  // The head of the role runs start with.
  HeadRole* getHeadRole() const { return headRole; }
  // True while the board is shown (a run, or its finish page).
  bool isBoardShown() const;
  // The finish page on the board, or null.
  GameFinishPage* getFinishPage() const;

  // ---- 6. Sharing
  // Renders the board (or the menu) at window size into the share picture and
  // hands it with the message to the host; false when the picture was not written.
  bool shareScreen();
  // The share message for the player's best title and medals.
  static std::string shareMessage();

  // ---- 7. Pages
  uilib::BasWidget* getPopupParent() const { return popupParent; }
  // The page open on top (a page of the menu or the finish page), or null.
  BasPageWidget* getTopPage() const;
  void openThewBuy();
  // The shop on its buy page.
  void openShop();

  // ---- 8. Keys
  void keyBackClicked() override;
  void onKeyPressed(const std::string& name) override;

 private:
  EntryLayer();
  void init();
  void keepDesignHeight();

  // ---- 2. The panel
  void addBackground();
  void addPanel();
  void addTopRow();
  void addPageButtons();
  void addGalleryPanel();
  void addRoleInfoPanels();
  uilib::BasWidget* addInfoPanel(const std::string& name, const std::string& image, stage::BitmapLabel*& hp,
                                 stage::BitmapLabel*& revive);
  void addShiftButtons();
  void addGallery();
  void addOverlays();
  uilib::BasButton* addButton(const std::string& name, const std::string& skin, const char* font,
                              void (EntryLayer::*onClick)(stage::Node*, void*));
  uilib::BasWidget* addPicture(uilib::BasWidget* parent, const std::string& name, const std::string& image,
                               float scale);
  static stage::BitmapLabel* addLabelAt(uilib::BasWidget* holder, float horizontal, float vertical, float scale);
  void onButtonPressed(stage::Node* sender, void* data);

  // ---- 3. The gallery
  void updateRoleInfo();
  void showUnlockedRole(int id, int level);
  void showLockedRole(int id);
  void showRoleNumbers(int id, int level, bool withNext);
  void switchGallery(int step);
  void playStarBurst();
  void onLeftShiftClicked(stage::Node* sender, void* data);
  void onRightShiftClicked(stage::Node* sender, void* data);
  void onUpgradeClicked(stage::Node* sender, void* data);
  void onUnlockClicked(stage::Node* sender, void* data);

  // ---- 4. Gold and stamina
  void updateHasGold();
  void onGoldChanged(stage::Node* sender, void* data);
  void onThewClicked(stage::Node* sender, void* data);

  // ---- 5. Runs and the board's call-backs
  bool hasThewToStart() const;
  void startOrBuyThew();
  int runRole() const;
  void onStartClicked(stage::Node* sender, void* data);
  void onGameQuit(stage::Node* sender, void* data);
  void onGameFailed(stage::Node* sender, void* data);
  void onGameWon(stage::Node* sender, void* data);
  void onGameShare(stage::Node* sender, void* data);
  void onShareClicked(stage::Node* sender, void* data);
  void onBigGiftClosed(stage::Node* sender, void* data);
  void onFinishMenu(stage::Node* sender, void* data);
  void onFinishRestart(stage::Node* sender, void* data);

  // ---- 7. Pages: one opener per button.
  void openSettings();
  void openHistoryRecord();
  void openRoleRecord();
  void openGoalRecord();
  void openDailyReward();
  void checkDailyReward(float dt);
  void onShopClicked(stage::Node* sender, void* data);
  void onSettingsClicked(stage::Node* sender, void* data);
  void onHistoryClicked(stage::Node* sender, void* data);
  void onRoleRankClicked(stage::Node* sender, void* data);
  void onGoalsClicked(stage::Node* sender, void* data);
  void onCloseClicked(stage::Node* sender, void* data);

  uilib::BasWidget* popupParent = nullptr;
  uilib::BasButton* startButton = nullptr;
  uilib::BasWidget* overlayA = nullptr;
  uilib::BasWidget* overlayB = nullptr;
  stage::BitmapLabel* goldLabel = nullptr;
  GameBoard* gameBoard = nullptr;
  HeadRole* headRole = nullptr;
  uilib::BasWidget* rolePanel = nullptr;
  BasAnimSprite* galleryAnim = nullptr;
  stage::Vec2 galleryBasePos;
  bool galleryBaseKnown = false;
  int shownRole = 1;
  uilib::BasWidget* costPanel = nullptr;
  stage::BitmapLabel* costLabel = nullptr;
  uilib::BasButton* upgradeButton = nullptr;
  uilib::BasButton* lockerButton = nullptr;
  stage::Sprite* introPicture = nullptr;
  stage::Sprite* unlockPicture = nullptr;
  uilib::BasWidget* maxLevelPicture = nullptr;
  stage::BitmapLabel* hpNowLabel = nullptr;
  stage::BitmapLabel* reviveNowLabel = nullptr;
  stage::BitmapLabel* hpNextLabel = nullptr;
  stage::BitmapLabel* reviveNextLabel = nullptr;
  ThewWidget* thewWidget = nullptr;
  int finishRole = 1;
};
