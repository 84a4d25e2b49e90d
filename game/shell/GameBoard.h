#pragma once
// The layer a run is played on. It owns the strip of tiled maps (scrolled inside
// a map root scaled by window height / 640), the scene's parallax backgrounds
// and the hero, and drives the run: the per-frame step, the camera that keeps
// the hero at a chosen fraction of the screen width, map chaining, the
// scene-change fade after 21 chained maps, touches, pause and the end of a run.
// Created once by the menu and reused, hidden, between runs.
//
//   state      event                               result
//   hidden     setGameInfo(role)                   prepared: scene 1's first map, backgrounds, hero, HUD
//   prepared   showStartPage(), start pressed      running: per-frame step, touches, opening dash
//   running    pause button / Esc / background     paused: the step, every action and timer of the
//                                                  run's nodes and the HUD's countdowns hold still
//   paused     resume button / Esc                 running, each action where it stopped
//   running    a skill picked up or used           paused for its 1.7 s preview, then running with it
//   running    no life left                        paused under the revive offer
//   offer      revived                             life refilled, running
//   offer      timed out                           failGame(): fail call-back
//   running    21st map chained                    2 s fade (held by a pause), then the next scene's
//                                                  start page, paused until it is pressed
//   running    quit button                         quitGame(): quit call-back
//
//   1. Set-up and run control   2. Services for the hero, actors and generator
//   3. The per-frame step        4. Touches and keys
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "game/shell/BasUiNode.h"

class GameBoardLink;
class GameGenerator;
class PanelWidget;
class PropsWidget;
class ReviveWidget;
class SkillPreWidget;
class StartPage;
class GameRunMgr;
class GameTiledBg;
class GameTiledMap;
class GhostRole;
class MapNpcMgr;
class RunSpriteRole;

namespace stage {
class ColorLayer;
class RenderTarget;
class SpriteBatch;
class Touch;
}  // namespace stage

class GameBoard : public BasUiNode {
 public:
  // gameStatus bits (prop types) the board itself reads.
  static constexpr int kStatusTwoJump = 8;
  static constexpr int kStatusSpeed = 32;
  static constexpr int kStatusIronSkin = 256;
  static constexpr int kSkillBigGod = 2;
  static constexpr int kSkillBigWheel = 16;
  static constexpr int kSkillEatGold = 64;
  static constexpr int kSkillIceBound = 128;
  // The camera band and the range of the target screen fraction.
  static constexpr float kMinScreenRate = 0.15f;
  static constexpr float kMaxTargetRate = 0.8f;
  static constexpr float kMaxScreenRate = 0.85f;

  // Binds the run manager, the NPC manager and the generator to the board. Queued for releaseLater().
  static GameBoard* create();
  ~GameBoard() override;
  const char* className() const override { return "GameBoard"; }

  // ---- 1. Set-up and run control
  template <class T>
  void setWonCB(T* target, void (T::*method)(stage::Node*, void*)) { wonCB = stage::Callback(target, method); }
  template <class T>
  void setFailCB(T* target, void (T::*method)(stage::Node*, void*)) { failCB = stage::Callback(target, method); }
  template <class T>
  void setQuitCB(T* target, void (T::*method)(stage::Node*, void*)) { quitCB = stage::Callback(target, method); }
  template <class T>
  void setShareCB(T* target, void (T::*method)(stage::Node*, void*)) { shareCB = stage::Callback(target, method); }
  // Prepares a run of roleIndex (1 to 4): scene 1's first map and backgrounds,
  // an empty NPC manager, a new hero on the start point, a random music track.
  void setGameInfo(int roleIndex);
  // Shows the start page's dial; its start begins (or resumes) the run.
  void showStartPage();
  // The start page's start (factor 0.2 to 1): the page leaves, a paused run
  // resumes or a prepared one starts, then the opening eat-gold dash of
  // factor x its top level's seconds.
  void startPageStarted(float factor);
  // Starts the per-frame step and touches of a prepared run.
  void startGame();
  // Stops the step; the hero, the NPCs and the HUD hold still until resumeGame().
  void pauseGame(bool fromButton);
  void resumeGame();
  // End a run: quit (no distance booked), finish, or fail (books the distance).
  void quitGame();
  void finishGame();
  void failGame();
  // No life left: pauses under the revive offer.
  void reviveGame();
  // Draws the board into target without its start page (the share picture); false when it cannot.
  bool visitBoard(stage::RenderTarget* target);
  // Builds the next scene after the fade: new maps and backgrounds, hero on the start point.
  void changeGameScene();

  // ---- 2. Services for the hero, actors and generator
  int getGameStatus() const { return gameStatus; }
  // Sets one prop bit; speed (32) also gives the hero a run speed of 650.
  void setUseSuchGameStatus(int id);
  // Clears one prop bit; speed (32) gives the hero its usual run speed back.
  void setUnuseSuchGameStatus(int id);
  // A hit of damage on the hero; dropped while paused or changing scene. The
  // hit that takes the last life opens the revive offer.
  void getHurt(int count, int damage);
  // Life for the hero (a picked-up heart, the revive's refill: -1 is full life).
  void addLife(int n);
  // A kill: a praise tip and one more on the panel's score.
  void getScore(int n);
  // The score-to-gold call-back (its gold is not counted).
  void scoreToGoldCB(stage::Node* sender, void* data);
  // The panel's kill count, star (1 to 3) and medal (0) of the run.
  int getRoundScore() const;
  int getRoundStar() const;
  int getRoundMedal() const;
  // Free revives left in this run (the role's allowance); using one takes one.
  int getFreeReviveNum() const;
  void useFreeReviveNum();
  // The role skill is paid for (roles 2 to 4 with more than 32 mp).
  bool isRoleSkillEnable() const;
  // The mp reached (fell below) the skill's price: the skill button shows (hides).
  void enableRoleSkill();
  void disableRoleSkill();
  // The skill button: in run status it takes 30 mp and starts the role's own skill.
  void roleSkillClicked();
  // A skill pickup was touched: pauses for its preview unless paused or changing scene.
  void onSkillMapCB(int type);
  // Sets the target screen fraction to where rolePos is on screen now, within [0.15, 0.8].
  void setRoleMapRate(stage::Vec2 rolePos);
  // The backgrounds scroll 40 times faster during the eat-gold dash.
  void startQuickMove();
  void endQuickMove();
  // The hero entered (left) its run status: the role-skill button shows (hides).
  void setRoleInRunStatus(int role);
  void setRoleInOtherStatus(int role);
  stage::Size getGameBoardSize() const { return boardSize; }
  int getSceneId() const;
  uilib::BasWidget* resultWidgetParent() const { return resultParent; }

  RunSpriteRole* getHero() const { return hero; }
  GameTiledMap* getCurrMap() const { return currMap.get(); }
  GameTiledMap* getPrevMap() const { return prevMap.get(); }
  GameTiledBg* getTiledBg() const { return tiledBg.get(); }
  stage::Node* getMapRoot() const { return mapRoot; }
  stage::Node* getMapNode() const { return mapNode; }
  stage::SpriteBatch* getRoleBatch() const { return roleBatch; }
  stage::Size getStripSize() const { return stripSize; }
  float getBoardScale() const { return boardScale; }
  float getTargetScreenRate() const { return targetScreenRate; }
  stage::Vec2 getScrollSpeed() const { return scrollSpeed; }
  bool isPaused() const { return paused; }
  PanelWidget* getPanel() const { return panel; }
  PropsWidget* getPropsWidget() const { return propsWidget; }
  StartPage* getStartPage() const { return startPage; }
  SkillPreWidget* getSkillPreWidget() const { return skillPreWidget; }
  // The revive offer while it shows, else null.
  ReviveWidget* getReviveWidget() const { return reviveWidget; }
  bool isChangingScene() const { return changingScene; }
  // The generator's hand-over of maps and backgrounds: a scene's first map
  // (both old maps go, the strip is this map), a chained map (the previous map
  // goes, the newest becomes the previous one, the strip grows), the backgrounds.
  void removeMaps();
  void setFirstMap(std::unique_ptr<GameTiledMap> map);
  void chainMap(std::unique_ptr<GameTiledMap> map);
  void setTiledBg(std::unique_ptr<GameTiledBg> bg);

  // ---- 3. The per-frame step
  // Backgrounds, collisions, hero, newest map, NPCs, previous map, chaining, camera.
  void update(float dt) override;
  // Chains a map once the hero passes the middle of the newest; starts the fade
  // to the next scene when the scene's 21st map is chained.
  virtual void checkAddDynamicMap();
  // Scrolls the strip so that the hero stands at the target screen fraction.
  virtual void updateObserverPostion(float dt, stage::Vec2 rolePos);

  // ---- 4. Touches and keys
  // A touch jumps (with twojump also in the air) and sets the target fraction to
  // its x; during the eat-gold and big-wheel dashes it steers instead.
  bool onTouchBegan(stage::Touch* touch) override;
  void onTouchMoved(stage::Touch* touch) override;
  //   key               in a run
  //   Space, Up, W      a tap (a jump)
  //   Esc, P, Pause     the pause button; in a run paused by it, the resume button
  //   1 to 9            the prop button in that slot (1 is the rightmost)
  //   R, Tab            the role-skill button, when it shows
  void onKeyPressed(const std::string& name) override;
  void keyBackClicked() override;
  // A touch that begins and ends at the target fraction of the window width, so
  // the camera target stays where it is.
  void tap();

 protected:
  GameBoard();
  void init();
  // The stages of the per-frame step, in their order.
  virtual void stepBackgrounds(float dt);
  virtual void checkCollisions();
  virtual void stepHero(float dt);
  virtual void stepCurrMap(float dt);
  virtual void stepNpcs(float dt);
  virtual void stepPrevMap(float dt);

 private:
  void buildMapElements();
  void buildPanels();
  void createHero(int roleIndex);
  // The best kept run of the role as a ghost beside the hero, when it is switched on.
  void addGhost(int roleIndex);
  void removeGhost();
  void skillPreviewConfirmed(int type);
  void onStartPageCB(stage::Node* sender, void* data);
  void onSkillPreviewCB(stage::Node* sender, void* data);
  void onPauseCB(stage::Node* sender, void* data);
  void onQuitCB(stage::Node* sender, void* data);
  void onReviveTimeoutCB(stage::Node* sender, void* data);
  void onRevivedCB(stage::Node* sender, void* data);
  void addReviveLife(float dt);
  // Holds (releases) every action and timer of the run's nodes: the maps, the
  // actors, the hero and the scene-change fade.
  void holdRunNodes(bool hold);
  // Presses the pause or the resume button, as Esc does.
  void pressPauseOrResume();
  void pressPropInSlot(size_t slot);
  void pressRoleSkill();
  // The start of a run asked for on the command line is pressed once, at the first dial.
  void pressStartIfAsked();
  void startSceneFade();
  void onSceneFadeFinished(stage::Node* sender, void* data);
  void cancelSceneFade();
  // The first steps of every end of a run: no touches, no step, no fade.
  void stopRun();
  // The last steps of every end of a run: props, panel, run manager, NPCs, hero.
  void endRun();
  float screenRateOf(stage::Vec2 rolePos) const;
  float clampTargetRate(float rate) const;
  void scrollInBand(float dt, float mx, float r, stage::Vec2 rolePos);
  void scrollOutOfBand(float dt, float r, float mx, stage::Vec2 rolePos);
  // Moves pos.x (the map node's x) just enough that the whole picture of the
  // hero standing at map x roleX is on screen.
  void keepHeroInView(stage::Vec2& pos, float roleX);
  // How far the hero's picture reaches from its centre, in map units.
  float heroReach();

  stage::Size boardSize;
  bool paused = false;
  bool runNodesHeld = false;
  StartPage* startPage = nullptr;
  PanelWidget* panel = nullptr;
  PropsWidget* propsWidget = nullptr;
  ReviveWidget* reviveWidget = nullptr;
  SkillPreWidget* skillPreWidget = nullptr;
  int gameStatus = 0;
  RunSpriteRole* hero = nullptr;
  GameRunMgr* runMgr = nullptr;
  MapNpcMgr* npcMgr = nullptr;
  stage::Vec2 touchDownPos;
  stage::Vec2 touchPos;
  uilib::BasWidget* resultParent = nullptr;
  stage::Callback wonCB, failCB, quitCB, shareCB;
  stage::Node* mapRoot = nullptr;
  stage::Node* mapNode = nullptr;
  stage::Vec2 scrollSpeed;
  float targetScreenRate = kMinScreenRate;
  stage::Size stripSize;
  float boardScale = 1;
  std::unique_ptr<GameTiledMap> currMap;
  std::unique_ptr<GameTiledMap> prevMap;
  stage::SpriteBatch* roleBatch = nullptr;
  GhostRole* ghost = nullptr;
  // Under the hero (500 in the role batch).
  static constexpr int kGhostZOrder = 400;
  std::unique_ptr<GameTiledBg> tiledBg;
  GameGenerator* generator = nullptr;
  bool changingScene = false;
  stage::ColorLayer* fadeLayer = nullptr;
  std::unique_ptr<GameBoardLink> npcLink;
};
