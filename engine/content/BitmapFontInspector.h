#pragma once
// The inspector kind for BMFont text files (.fnt): what the font parser read,
// with each page's image size.
namespace stage {

class BitmapFontInspector {
 public:
  // Registers the .fnt kind with the Inspector.
  static void registerKind();
};

}  // namespace stage
