#pragma once

#include "Gallery.hpp"

#include <vector>

namespace orvo::sim {

// The gallery rows of the interface kit: dialogs, pop-ups, empty/error/loading views, text
// fields, buttons and labels.
std::vector<GalleryEntry> kitGalleryEntries();

} // namespace orvo::sim
