#pragma once

#include "platform/device/Bitmap.hpp"

#include <string>
#include <vector>

namespace platform {

// Finds the QR codes in a picture (zbar, loaded on first use) and returns their texts, in the order
// zbar reports them; none when zbar cannot be loaded.
// The texts are outside input: callers use them as data only.
std::vector<std::string> readQRCodes(const Bitmap& bitmap);

} // namespace platform
