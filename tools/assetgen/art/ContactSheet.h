#pragma once
// A review picture of a generated asset tree: every image file and every sheet
// frame in a labelled cell, then every frame animation as a strip of its frames.
#include <filesystem>

namespace assetgen {

// Writes the contact sheet of the tree at assetRoot to outPng; false (logged) on failure.
bool writeContactSheet(const std::filesystem::path& assetRoot, const std::filesystem::path& outPng);

}  // namespace assetgen
