#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvo::sim {

// Gives the catalogue's names their pictures: reads the map from catalogue name to a glyph of an
// open icon font and its colour (the app's ImageGlyphs.json) and registers each one for
// screenshots; an entry with a "size" ([width, height]) also puts the name in the catalogue.
// Returns an error text, or nothing when every entry was registered.
std::optional<std::string> loadImageGlyphs(const std::filesystem::path& file);

} // namespace orvo::sim
