/*
 * Derives three generator states from one seed and steps each with its own draw counter.
 */
#include "game/world/ClientSrandGen.h"

#include "game/world/Utilities.h"

ClientSrandGen::ClientSrandGen(uint32_t seed) { setSeed(seed); }

void ClientSrandGen::setSeed(uint32_t seed) {
  // Seed 100 starts the streams at 100, 50 and 33.
  mapSeed = seed;
  shootSeed = seed >> 1;
  unorderSeed = seed / 3;
}

int ClientSrandGen::mapRand() {
  ++mapCount;
  return lcgStep(mapSeed);
}

int ClientSrandGen::shootRand() {
  ++shootCount;
  return lcgStep(shootSeed);
}

int ClientSrandGen::unorderRand() {
  ++unorderCount;
  return lcgStep(unorderSeed);
}
