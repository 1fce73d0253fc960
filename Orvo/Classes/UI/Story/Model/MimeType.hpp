#pragma once

#include <string_view>

namespace orvo {

// What a story snap shows, classified from its exact mime text.
enum class MimeType { image, video, unknown };

constexpr std::string_view rawValue(MimeType type) {
    switch (type) {
    case MimeType::image:
        return "image";
    case MimeType::video:
        return "video";
    case MimeType::unknown:
        break;
    }
    return "unknown";
}

} // namespace orvo
