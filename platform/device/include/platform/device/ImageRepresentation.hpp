#pragma once

#include "platform/device/Bitmap.hpp"
#include "platform/uikit/UIImage.hpp"

#include <optional>
#include <string>

namespace platform {

// An image that carries pixels (a picked photo, a decoded download); its name and size are the
// UIImage's as usual.
UIImagePtr makeImage(Bitmap bitmap, std::string name = {});
// A decoded PNG or JPEG picture as an image; nullptr when it does not decode.
UIImagePtr imageWithData(const std::string& data, std::string name = {});
// The image's pixels: those it was made with, else its size filled with its colour (grey when it
// has none), as a screenshot draws it.
Bitmap bitmapOf(const UIImage& image);

// The phone's UIImageJPEGRepresentation and UIImagePNGRepresentation.
std::optional<std::string> jpegData(const UIImage& image, double compressionQuality);
std::optional<std::string> pngData(const UIImage& image);

} // namespace platform
