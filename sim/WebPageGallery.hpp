#pragma once

#include "Gallery.hpp"

#include <vector>

namespace orvo::sim {

// The web pages no screen of the app opens: the games page, the short-video web profile and the
// short-video web search.
std::vector<GalleryEntry> webPageGalleryEntries();

} // namespace orvo::sim
