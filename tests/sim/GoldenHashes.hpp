#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace orvo::test {

// The SHA-256 of every PNG in `folder`, by file name.
std::map<std::string, std::string> hashScreenshots(const std::filesystem::path& folder);

// Compares the screenshots in `folder` with the golden file ("HASH  NAME" lines). With
// ORVO_UPDATE_GOLDEN set it rewrites the golden file instead and keeps the folder to look at.
// Returns an empty text when they match (or were written), else what differs.
std::string compareWithGolden(const std::filesystem::path& folder, const std::filesystem::path& goldenFile);

} // namespace orvo::test
