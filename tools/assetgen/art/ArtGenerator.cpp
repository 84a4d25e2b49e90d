/*
 * Runs each art subject on its own thread against one shared book, then lets the book write the
 * sheets.
 */
#include "tools/assetgen/art/ArtGenerator.h"

#include <functional>
#include <thread>
#include <vector>

#include "tools/assetgen/art/ArtBook.h"
#include "tools/assetgen/art/ArtSubjects.h"

namespace assetgen {

bool generateArt(const AssetContext& context) {
  ArtBook book(context);
  book.document("content-scale", std::to_string(context.scale));
  // Subjects draw at the same time; the book orders what they add.
  std::vector<std::function<void(ArtBook&)>> subjects = {addHeroArt, addCreatureArt, addItemArt, addMenuArt, addRunScreenArt, addPageArt, addUiTheme};
  std::vector<std::thread> threads;
  for (const auto& subject : subjects) threads.emplace_back([&book, subject] { subject(book); });
  // finish() must not start while a subject is still adding, so all threads are joined first.
  for (std::thread& thread : threads) thread.join();
  return book.finish();
}

}  // namespace assetgen
