/*
 * Maps raw values to pillars and pillars to their labels and image names.
 */
#include "App/Pillar/PillarType.hpp"

namespace orvo {

std::optional<PillarType> pillarType(std::int64_t rawValue) {
    // Checked before the cast, which would accept other numbers: 4 gives games, 5 gives no pillar.
    if (rawValue < 0 || rawValue > 4) {
        return std::nullopt;
    }
    return static_cast<PillarType>(rawValue);
}

PillarPill pillFor(PillarType type) {
    switch (type) {
    case PillarType::video:
        return {"Video+", "videoIconGreyNew", "videoIconNew"};
    case PillarType::news:
        return {"News+", "newsIconCopyGreyNew", "newsIconCopyNew"};
    case PillarType::radio:
        return {"Radio+", "radioIconCopyGreyNew", "radioIconCopyNew"};
    case PillarType::ugc:
        return {"ZAP", "zapIconGreyNew", "zapIconNew"};
    case PillarType::games:
        return {"Games+", "gameGreyNew", "gameNew"};
    }
    // Reached only by a value outside the enumerators; all three texts are then empty.
    return {};
}

} // namespace orvo
