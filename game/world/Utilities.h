#pragma once
// Free helpers shared across the game.
//   1. UI design space        getSmartAdaptInfo
//   2. Time                   getCurrDate, getCurrSystemTime, getSepCurrSystemTime, logCurrSystemTime
//   3. Rectangles and circles rectCenter, getWorldRect, careClickPoint, getIntersectRect, getMergeRect,
//                             isCircleConflict, isCircleConflictFast
//   4. Text and files         parseIntFromString, isFileExist, isResourceFileExist,
//                             getAbsoluteResourceFilePath, getAbsoluteResourceRootPath, getFileSize, isMailAddress
//   5. Random                 mysrand, myrand, lcgStep
// Time reads stage::Clock, so a host can fix the day the game sees.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace stage {
class Node;
}

// ---- 1. UI design space
// Design width w = size.width (1280 when 0); size.height = w * H / W; scale = W / w; origin = (0, 0).
void getSmartAdaptInfo(float& scale, stage::Vec2& origin, stage::Size& size);

// ---- 2. Time
void getCurrDate(int& year, int& month, int& day);
void getCurrSystemTime(long& sec, long& usec);
// Milliseconds since the previous call; 0 on the first call.
long getSepCurrSystemTime();
// From the second call on, logs "difftime<n>=<ms>" since the previous call.
void logCurrSystemTime(int n);

// ---- 3. Rectangles and circles
stage::Vec2 rectCenter(const stage::Rect& rect);
// The node's content rectangle in world space.
void getWorldRect(stage::Node* node, stage::Rect& out);
bool careClickPoint(stage::Node* node, stage::Vec2 point);
// False when a and b do not intersect; otherwise out = their overlap.
bool getIntersectRect(const stage::Rect& a, const stage::Rect& b, stage::Rect& out);
void getMergeRect(const stage::Rect& a, const stage::Rect& b, stage::Rect& out);
// False when |dx| or |dy| exceeds r; otherwise out = the distance, answer r > distance.
bool isCircleConflict(stage::Vec2 p, stage::Vec2 q, float r, float& out);
bool isCircleConflictFast(stage::Vec2 p, stage::Vec2 q, float r1, float r2);

// ---- 4. Text and files
// Appends every integer that is followed by a comma ("4,5,6," gives 4, 5, 6).
void parseIntFromString(const std::string& text, std::vector<int>& list);
bool isFileExist(const std::string& path);
bool isResourceFileExist(const std::string& name);
std::string getAbsoluteResourceFilePath(const std::string& name);
void getAbsoluteResourceRootPath(std::string& out);
// Bytes, or -1 when the file cannot be opened.
long getFileSize(const std::string& path);
// Exactly one '@', neither first nor last.
bool isMailAddress(const std::string& text);

// ---- 5. Random
void mysrand(uint32_t seed);
// state = state * 1103515245 + 12345; answers bits 16..30 (0..32767).
int myrand();
// One step of that generator on state; answers bits 16..30 of the new state.
int lcgStep(uint32_t& state);
