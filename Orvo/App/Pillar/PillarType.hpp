#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvo {

// The pillars of the root container, by the index of their pill.
enum class PillarType : std::int64_t { video = 0, news = 1, radio = 2, ugc = 3, games = 4 };

// Every pillar in raw-value order.
inline constexpr std::array<PillarType, 5> allPillarTypes{
    PillarType::video, PillarType::news, PillarType::radio, PillarType::ugc, PillarType::games};

// The pillar of a raw value; none outside 0 to 4.
std::optional<PillarType> pillarType(std::int64_t rawValue);

// What a pill shows for its pillar.
struct PillarPill {
    std::string_view label;         // "Video+", "News+", "Radio+", "ZAP", "Games+"
    std::string_view image;         // not selected
    std::string_view selectedImage; // selected
};

PillarPill pillFor(PillarType type);

} // namespace orvo
