#pragma once
// Records every run as a RunReplay and plays one back.
//
// Recording: beginRun() draws the run's seed (and seeds lrand48 with it, so the
// run can be repeated), notes the props and levels it starts with, then watches
// every touch and key the dispatchers receive and the hero's place every few
// frames. endRun() prints the run's summary line and saves the replay in the
// writable directory's replays/ folder under a time-stamped name, and as
// best-ROLE.replay when it ran further than the best one kept.
//
// Playback (--replay FILE): beginRun() takes the file's seed and starting props
// instead, and at the start of each logic step the inputs of that run frame are
// handed to the dispatchers, as the host would. Nothing is recorded or saved;
// endRun() prints the summary line and ends the program.
//
// Run frames count logic steps from the run's start. An input that arrives
// between steps belongs to the next step; one made during a step (by the game's
// own bot) to the step after it, which is where playback hands it over.
#include <map>
#include <memory>
#include <string>

#include "game/shell/RunReplay.h"

class GameBoard;

class ReplayMgr {
 public:
  static ReplayMgr* getInstance();

  // Plays path's run instead of recording; false with a one-line reason.
  bool loadPlayback(const std::string& path, std::string& error);
  bool isPlayingBack() const { return playback_ != nullptr; }
  const RunReplay* getPlayback() const { return playback_.get(); }

  // A run of role starts on board (before its maps are made).
  void beginRun(GameBoard* board, int role);
  // The run ended after running distance with gold earned.
  void endRun(int distance, int gold);
  // The program went to the background during the run (which pauses it).
  void notePause();
  // Whether the board presses its start page itself: as the launch asked when
  // recording (the press is no input), as the recorded run did when playing back.
  bool pressesStartItself(bool askedByLaunch);
  bool isRecording() const { return board_ != nullptr; }
  // The run frame now (0 at the run's start).
  int runFrame() const;
  const RunReplay& getCurrent() const { return current_; }
  // The best kept run of role, read once from best-ROLE.replay; null when there is none.
  const RunReplay* getBestRun(int role);

 private:
  ReplayMgr() = default;
  void observeInput();
  void stopObserving();
  void note(ReplayInput input);
  void snapshotStart(int role);
  void applyStart(const RunReplay& replay);
  void stepStarted();
  void stepEnded();
  void save();
  void endProgramAfterThisStep();
  static std::string replayDir();

  GameBoard* board_ = nullptr;
  RunReplay current_;
  std::unique_ptr<RunReplay> playback_;
  size_t nextInput_ = 0;
  long long startFrame_ = 0;
  std::map<int, std::unique_ptr<RunReplay>> best_;
};
