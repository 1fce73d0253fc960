#pragma once

#include "Classes/UI/Story/Model/MimeType.hpp"
#include "Core/Network/Models/BackgroundType.hpp"
#include "Core/Network/Models/SwipeType.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One page of a story: an image or a video, with the action its "Click Here" button opens.
// Four keys are camelCase among the snake_case ones; both forms are the format.
class IGSnap {
public:
    std::string internalIdentifier;
    std::string mimeType;
    std::string lastUpdated;
    std::string url;
    std::string channel;
    SwipeType swipeType = SwipeType::DEFAULT;
    std::string swipeValue;
    BackgroundType backgroundType = BackgroundType::CENTER_CROP;
    // A new snap has empty texts here; a decoded one has none where the key was missing.
    std::optional<std::string> colorCode = std::string();
    std::optional<std::string> title = std::string();
    std::optional<std::string> catchupDate;
    std::optional<std::string> permalink = std::string();

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &IGSnap::internalIdentifier), kits::json::key("mime_type", &IGSnap::mimeType),
        kits::json::key("last_updated", &IGSnap::lastUpdated), kits::json::key("url", &IGSnap::url),
        kits::json::key("channel", &IGSnap::channel), kits::json::key("swipeType", &IGSnap::swipeType),
        kits::json::key("swipeValue", &IGSnap::swipeValue),
        kits::json::key("backgroundType", &IGSnap::backgroundType),
        kits::json::key("colorCode", &IGSnap::colorCode), kits::json::key("title", &IGSnap::title),
        kits::json::key("catchup_date", &IGSnap::catchupDate),
        kits::json::key("permalink", &IGSnap::permalink));

    // "image" and "video" exactly (same case); anything else is unknown.
    MimeType mediaKind() const {
        if (mimeType == rawValue(MimeType::image)) {
            return MimeType::image;
        }
        if (mimeType == rawValue(MimeType::video)) {
            return MimeType::video;
        }
        return MimeType::unknown;
    }
};

} // namespace orvo
