#pragma once
// One falling-item rain zone: items of type fall every interval seconds at a
// random x in [startX, endX) until the hero passes endX.
struct DropZone {
  int type = 1;
  int weight = 0;
  int startX = 0;
  int endX = 0;
  float interval = 1;
  float elapsed = 0;
};
