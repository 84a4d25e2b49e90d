#pragma once
// The subjects the art is drawn in, one source file each, and the sheets they
// fill. Each adds its frames, animations, image files and documents to the book.
#include "tools/assetgen/art/ArtBook.h"

namespace assetgen {

// Sheets loaded at start, in this order; frame animations draw from the sheets before them.
inline const char* const kGameSheet = "quenz/quenzdata";
inline const char* const kGodSheet = "quenz/goddata";
inline const char* const kBossSheet = "quenz/bossdata";
inline const char* const kUiSheet = "ui/uires";
inline const char* const kSplashSheet = "splash/splashres";

void addHeroArt(ArtBook& book);       // HeroArt.cpp: the four heroes, their forms, portraits and names
void addCreatureArt(ArtBook& book);   // CreatureArt.cpp: enemies and bosses
void addItemArt(ArtBook& book);       // ItemArt.cpp: coins, saws, fireballs, pickups, trails, prop buttons
void addMenuArt(ArtBook& book);       // MenuArt.cpp: splash, loading, main menu
void addRunScreenArt(ArtBook& book);  // RunScreenArt.cpp: head-up panel, start page, revive, finish page
void addPageArt(ArtBook& book);       // PageArt.cpp: shop, stamina, daily, titles, goals, records, settings
void addUiTheme(ArtBook& book);       // UiThemeArt.cpp: theme images, uitheme.xml, UI effects

}  // namespace assetgen
