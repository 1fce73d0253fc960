#pragma once

#include "Classes/UI/Story/Model/IGSnap.hpp"
#include "Classes/UI/Story/Model/IGUser.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One story: an author's run of snaps, plus the viewer's playback state, which the viewer, its
// pages and the progress bars share through one object (never coded).
class IGStory {
public:
    std::int64_t snapsCount = 0;
    std::vector<std::shared_ptr<IGSnap>> snaps;
    std::string internalIdentifier;
    std::int64_t lastUpdated = 0;
    std::shared_ptr<IGUser> user = std::make_shared<IGUser>();

    std::int64_t lastPlayedSnapIndex = 0;
    bool isCompletelyVisible = false;
    bool isCancelledAbruptly = false;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("snaps_count", &IGStory::snapsCount), kits::json::key("snaps", &IGStory::snaps),
        kits::json::key("id", &IGStory::internalIdentifier),
        kits::json::key("last_updated", &IGStory::lastUpdated), kits::json::key("user", &IGStory::user));

    // Snap `index`, when the list has one.
    std::shared_ptr<IGSnap> snap(std::int64_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= snaps.size()) {
            return nullptr;
        }
        return snaps[static_cast<std::size_t>(index)];
    }
};

} // namespace orvo
