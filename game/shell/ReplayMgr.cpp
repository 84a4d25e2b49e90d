/*
 * Records a run, or plays back the one given to loadPlayback, which must be called before beginRun
 * because playback_ selects the mode there. beginRun settles the starting progress and the random
 * seed, then hooks into the scheduler and, when recording, the input dispatchers. While recording,
 * the hooks fill current_; in playback, they feed the stored inputs to the same dispatchers.
 * endRun removes the hooks, logs the summary, and then saves the recording or ends the program.
 * Frames count from the run's start, so both modes share one time scale.
 */
#include "game/shell/ReplayMgr.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/content/Files.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/TouchDispatcher.h"
#include "game/progress/GateMgr.h"
#include "game/shell/GameBoard.h"
#include "game/shell/GameRunMgr.h"
#include "game/world/GameGenerator.h"
#include "game/world/RunSpriteRole.h"

namespace {

stage::Director& director() { return stage::Director::shared(); }
stage::Scheduler& scheduler() { return director().getScheduler(); }

char touchKind(stage::TouchDispatcher::Phase phase) {
  switch (phase) {
    case stage::TouchDispatcher::Phase::Began: return 'b';
    case stage::TouchDispatcher::Phase::Moved: return 'm';
    case stage::TouchDispatcher::Phase::Ended: return 'e';
    case stage::TouchDispatcher::Phase::Cancelled: return 'c';
  }
  return 'c';
}

// The letters are those written by touchKind, the key observer and notePause; a new kind must be
// added on both sides. Unknown letters are ignored.
void inject(const ReplayInput& input) {
  stage::TouchDispatcher& touches = stage::TouchDispatcher::shared();
  stage::Vec2 at{input.x, input.y};
  switch (input.kind) {
    case 'b': touches.touchBegan(input.id, at); break;
    case 'm': touches.touchMoved(input.id, at); break;
    case 'e': touches.touchEnded(input.id, at); break;
    case 'c': touches.touchCancelled(input.id, at); break;
    case 'k': stage::KeyDispatcher::shared().dispatchKey(input.name); break;
    case 'B': stage::KeyDispatcher::shared().dispatchBack(); break;
    case 'M': stage::KeyDispatcher::shared().dispatchMenu(); break;
    case 'P':
      // Asks isExist first because getInstance would create the manager.
      if (GameRunMgr::isExist()) GameRunMgr::getInstance()->pauseGameIfNeed();
      break;
    default: break;
  }
}

std::string timeStamp() {
  std::time_t now = static_cast<std::time_t>(stage::Clock::now());
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::localtime(&now));
  return text;
}

}  // namespace

ReplayMgr* ReplayMgr::getInstance() {
  // Never deleted, so the callbacks that capture this stay valid.
  static ReplayMgr* instance = new ReplayMgr();
  return instance;
}

bool ReplayMgr::loadPlayback(const std::string& path, std::string& error) {
  // Loads into a fresh object, so a failed load leaves an earlier playback_ untouched.
  auto replay = std::make_unique<RunReplay>();
  if (!RunReplay::load(path, *replay, error)) return false;
  playback_ = std::move(replay);
  return true;
}

int ReplayMgr::runFrame() const {
  // Adds the step in progress to the director's total. If a run begins inside a step at total 100,
  // startFrame_ is 101 and runFrame gives 100 - 101 + 1 = 0 for the rest of that step.
  return static_cast<int>(static_cast<long long>(director().getTotalFrames()) - startFrame_) +
         (director().isSteppingLogic() ? 1 : 0);
}

// ---- Starting and ending a run

void ReplayMgr::beginRun(GameBoard* board, int role) {
  // A run still open here loses its hooks and its recording, which is reset below without being
  // saved.
  if (board_) stopObserving();
  board_ = board;
  current_ = RunReplay{};
  current_.role = role;
  startFrame_ = static_cast<long long>(director().getTotalFrames()) + (director().isSteppingLogic() ? 1 : 0);
  nextInput_ = 0;
  // Applied before snapshotStart, so the snapshot holds the levels and items this run really
  // starts with.
  if (playback_) applyStart(*playback_);
  current_.seed = playback_ ? playback_->seed : lrand48();
  // Reseeding in both modes makes lrand48 give the same sequence in a playback, as long as the
  // draws come in the same order. Draws made before this point do not matter.
  srand48(current_.seed);
  snapshotStart(role);
  observeInput();
}

void ReplayMgr::endRun(int distance, int gold) {
  // Makes a second call for the same run do nothing.
  if (!board_) return;
  current_.frames = runFrame();
  current_.distance = distance;
  current_.gold = gold;
  stopObserving();
  board_ = nullptr;
  stage::Log::line(current_.summary());
  // A playback is never saved, so it cannot become a best run.
  if (playback_) endProgramAfterThisStep();
  else save();
}

// Ending at once would take the scene away under the board that is ending the run.
void ReplayMgr::endProgramAfterThisStep() {
  // The address of playback_ serves only as a scheduler key. stopObserving does not remove that
  // key, so this callback outlasts the clean-up of the run.
  scheduler().scheduleUpdate(&playback_, INT_MIN, [](float) { director().end(); });
}

void ReplayMgr::snapshotStart(int role) {
  GateMgr* gate = GateMgr::getInstance();
  RoleDef* def = gate->getRoleDef(role);
  current_.roleLevel = def ? def->level : 1;
  for (int id = 1; id <= RunReplay::kPropCount; ++id) {
    // Ids start at 1 and array slots at 0. applyStart uses the same mapping, and the two must stay
    // in step or items would return under another type.
    int type = GateMgr::getPropEnumById(id);
    current_.items[id - 1] = gate->getItemCount(type);
    current_.propLevels[id - 1] = gate->getPropLevel(type);
  }
}

// A played-back run starts with what the recorded one had (the writable
// directory of a playback is a scratch one, so nothing of the player's changes).
void ReplayMgr::applyStart(const RunReplay& replay) {
  GateMgr* gate = GateMgr::getInstance();
  if (RoleDef* def = gate->getRoleDef(replay.role)) {
    // The role may still be locked in the progress at hand, so it is opened for the playback.
    def->unlocked = true;
    def->level = replay.roleLevel;
    gate->resetRoleInfo(replay.role, false);
  }
  for (int id = 1; id <= RunReplay::kPropCount; ++id) {
    int type = GateMgr::getPropEnumById(id);
    // addItemNum takes a difference: with 3 recorded and 5 held it adds -2, which leaves 3.
    gate->addItemNum(type, replay.items[id - 1] - gate->getItemCount(type));
    gate->setPropLevel(type, replay.propLevels[id - 1]);
  }
}

// ---- Input and the hero's place

// Playing back hands the recorded inputs over at each step's start; recording
// notes every input and, at each step's end, the hero's place.
void ReplayMgr::observeInput() {
  if (playback_) {
    // Keyed by the address of nextInput_, apart from the recording hook's key. Returning here
    // leaves the observers unset, so injected inputs are not recorded again.
    scheduler().scheduleUpdate(&nextInput_, INT_MIN, [this](float) { stepStarted(); });
    return;
  }
  scheduler().scheduleUpdate(this, INT_MAX, [this](float) { stepEnded(); });
  stage::TouchDispatcher::shared().setObserver([this](stage::TouchDispatcher::Phase phase, int id, stage::Vec2 at) {
    note({touchKind(phase), runFrame(), id, at.x, at.y, ""});
  });
  stage::KeyDispatcher::shared().setObserver([this](stage::KeyDispatcher::Kind kind, const std::string& name) {
    using Kind = stage::KeyDispatcher::Kind;
    if (kind == Kind::Key) note({'k', runFrame(), 0, 0, 0, name});
    else if (kind == Kind::Back) note({'B', runFrame(), 0, 0, 0, ""});
    else if (kind == Kind::Menu) note({'M', runFrame(), 0, 0, 0, ""});
  });
}

void ReplayMgr::stopObserving() {
  // Drops the hooks of both modes without asking which one was active.
  scheduler().unscheduleUpdate(this);
  scheduler().unscheduleUpdate(&nextInput_);
  stage::TouchDispatcher::shared().setObserver(nullptr);
  stage::KeyDispatcher::shared().setObserver(nullptr);
}

void ReplayMgr::note(ReplayInput input) { current_.inputs.push_back(std::move(input)); }

bool ReplayMgr::pressesStartItself(bool askedByLaunch) {
  // A playback repeats the recorded answer whatever the launch asked for. When recording, call
  // this after beginRun, which resets current_ and would wipe the answer.
  if (playback_) return playback_->startedItself;
  current_.startedItself = askedByLaunch;
  return askedByLaunch;
}

void ReplayMgr::notePause() {
  // Ignored outside a run and in playback, where the pauses come from the recorded inputs.
  if (board_ && !playback_) note({'P', runFrame(), 0, 0, 0, ""});
}

// Hands over the recorded inputs of the frame that is starting.
void ReplayMgr::stepStarted() {
  // Inputs that arrive between steps carry the number of the step before, so step 5 hands over
  // those noted as frame 4. The test with <= also catches up on older ones. It relies on inputs
  // being in frame order, which note keeps by appending.
  int frame = runFrame() - 1;
  const std::vector<ReplayInput>& inputs = playback_->inputs;
  while (nextInput_ < inputs.size() && inputs[nextInput_].frame <= frame) inject(inputs[nextInput_++]);
}

void ReplayMgr::stepEnded() {
  int frame = runFrame();
  // Samples only frames that are multiples of kTrackStep, and only while there is a hero to
  // measure.
  if (frame % RunReplay::kTrackStep != 0 || !board_ || !board_->getHero()) return;
  stage::Rect body = board_->getHero()->getCollRect();
  int scene = GameGenerator::getInstance()->getSceneCount();
  // Stores the centre of the body cut to whole numbers: an origin of 100.5 with a width of 30
  // gives 115.
  current_.track.push_back({frame, scene, static_cast<int>(body.origin.x + body.size.width / 2),
                            static_cast<int>(body.origin.y + body.size.height / 2)});
}

// ---- Files

std::string ReplayMgr::replayDir() { return stage::Files::shared().writablePath() + "replays/"; }

void ReplayMgr::save() {
  std::string dir = replayDir();
  std::string stamp = timeStamp() + "-role" + std::to_string(current_.role);
  std::string path = dir + stamp + ".replay";
  std::error_code code;
  // The stamp is exact only to the second, so a second file of the same name gets "-2", the next
  // "-3". With the error code, a failed lookup counts as not existing and ends the loop without
  // throwing.
  for (int n = 2; std::filesystem::exists(path, code); ++n) path = dir + stamp + "-" + std::to_string(n) + ".replay";
  if (!current_.save(path)) stage::Log::format("ReplayMgr::save,error,cannot write %s", path.c_str());
  const RunReplay* best = getBestRun(current_.role);
  // An equal distance keeps the older best run.
  if (best && best->distance >= current_.distance) return;
  std::string bestPath = dir + "best-" + std::to_string(current_.role) + ".replay";
  if (!current_.save(bestPath)) {
    stage::Log::format("ReplayMgr::save,error,cannot write %s", bestPath.c_str());
    return;
  }
  // Done only after the file is written, so memory and disk agree. It destroys the previous best,
  // so a pointer that getBestRun returned earlier for this role must not be used any more.
  best_[current_.role] = std::make_unique<RunReplay>(current_);
}

const RunReplay* ReplayMgr::getBestRun(int role) {
  auto found = best_.find(role);
  if (found != best_.end()) return found->second.get();
  std::string path = replayDir() + "best-" + std::to_string(role) + ".replay";
  // The empty slot is made before the file is looked for, so a missing or unreadable file is
  // remembered as null and later calls do not go to disk. A later save fills the slot.
  std::unique_ptr<RunReplay>& slot = best_[role];
  std::error_code code;
  if (!std::filesystem::exists(path, code)) return nullptr;
  auto replay = std::make_unique<RunReplay>();
  std::string error;
  if (RunReplay::load(path, *replay, error)) slot = std::move(replay);
  else stage::Log::format("ReplayMgr::getBestRun,error,%s", error.c_str());
  return slot.get();
}
