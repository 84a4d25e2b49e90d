#pragma once
// Three independent reproducible random streams (maps, shots, anything else),
// each a 32-bit linear congruential generator answering 15 bits per draw.
#include <cstdint>

class ClientSrandGen {
 public:
  explicit ClientSrandGen(uint32_t seed = 0);
  // Restarts the streams at seed, seed / 2 and seed / 3; the counts stay.
  void setSeed(uint32_t seed);
  int mapRand();
  int shootRand();
  int unorderRand();

  uint32_t mapSeed = 0, shootSeed = 0, unorderSeed = 0;
  int mapCount = 0, shootCount = 0, unorderCount = 0;
};
