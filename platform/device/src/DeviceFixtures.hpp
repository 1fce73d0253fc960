#pragma once

#include <filesystem>

namespace platform {

// The device stand-in's own fixture files (the photo library, camera pictures).
std::filesystem::path deviceFixturesFolder();

} // namespace platform
