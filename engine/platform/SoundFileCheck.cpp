/*
 * Feeds the whole file through libogg's page layer in one go and turns what the walk saw into a
 * fault message or nothing. A damaged page is reported ahead of a cut-short stream, and the audio
 * data inside the pages is not decoded.
 */
#include "engine/platform/SoundFileCheck.h"

#include <ogg/ogg.h>

#include <cstring>

namespace stage {
namespace {

// Ogg pages walked by libogg's own sync layer.
struct PageWalk {
  bool damagedPage = false;
  bool endsAtStreamEnd = false;
  long leftover = 0;
};

PageWalk walkPages(std::string_view bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
  std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
  PageWalk walk;
  ogg_page page;
  for (int got; (got = ogg_sync_pageout(&sync, &page)) != 0;) {
    if (got < 0) {
      walk.damagedPage = true;  // bytes skipped: a bad checksum or no page at all
      continue;
    }
    // Overwritten by each good page, so after the loop it tells whether the last one closed its
    // stream.
    walk.endsAtStreamEnd = ogg_page_eos(&page) != 0;
  }
  // Bytes buffered but never handed out as a page, such as half of a last page.
  walk.leftover = sync.fill - sync.returned;
  ogg_sync_clear(&sync);
  return walk;
}

}  // namespace

std::optional<std::string> SoundFileCheck::faultOf(std::string_view bytes) {
  if (!bytes.starts_with("OggS")) return std::nullopt;
  PageWalk walk = walkPages(bytes);
  if (walk.damagedPage) return "an Ogg page is damaged (its checksum fails)";
  if (walk.leftover > 0 || !walk.endsAtStreamEnd) return "the Ogg stream is cut short (the file is truncated)";
  return std::nullopt;
}

}  // namespace stage
