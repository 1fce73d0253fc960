#pragma once

#include <string>

namespace kits::imagecache {

// Pictures are fetched only over http and https.
bool formsImageAddress(const std::string& address);

} // namespace kits::imagecache
