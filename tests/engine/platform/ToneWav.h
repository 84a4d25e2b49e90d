#pragma once
// Writes a sound file the audio loaders read, for tests that need one.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

// A mono 16-bit PCM WAV of a 440 Hz tone lasting seconds.
inline void writeTone(const std::string& path, float seconds) {
  const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(int16_t(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
}
