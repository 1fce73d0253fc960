#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIColor.hpp"

#include <string>

namespace platform {

// A catalogue image drawn as a plain shape of `fillColor` instead of the placeholder box with its
// name (small artwork where a name would not fit, like a badge dot). UIImage::named gives it.
void registerFilledNamedImage(const std::string& name, CGSize size, UIColor fillColor);

} // namespace platform
