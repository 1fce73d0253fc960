#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The kinds of item the page plays; each has its detail, its stream link and its list.
enum class PlayerDetailKind { episode, extras, clip };

// One item's detail as the page shows it, whichever kind the item is.
struct PlayerItemDetail {
    std::int64_t programID = 0;
    std::string title;
    std::string summary;
    std::string shareLink;

    bool operator==(const PlayerItemDetail&) const = default;
};

// The programme's three lists as tabs: each list's one-item probe counts once it has answered
// (with items, empty, or failed); the third answer builds the strip.
struct PlayerDetailTabs {
    int answered = 0;
    bool episodeHidden = false;
    bool extrasHidden = false;
    bool clipsHidden = false;

    // The kinds that show a tab, in the strip's order: episodes, extras, clips.
    std::vector<PlayerDetailKind> shown() const {
        std::vector<PlayerDetailKind> kinds;
        if (!episodeHidden) {
            kinds.push_back(PlayerDetailKind::episode);
        }
        if (!extrasHidden) {
            kinds.push_back(PlayerDetailKind::extras);
        }
        if (!clipsHidden) {
            kinds.push_back(PlayerDetailKind::clip);
        }
        return kinds;
    }
    void hide(PlayerDetailKind kind) {
        switch (kind) {
        case PlayerDetailKind::episode:
            episodeHidden = true;
            return;
        case PlayerDetailKind::extras:
            extrasHidden = true;
            return;
        case PlayerDetailKind::clip:
            clipsHidden = true;
            return;
        }
    }

    bool operator==(const PlayerDetailTabs&) const = default;
};

// What the player detail page knows: the item it was opened on, the item playing, each answer it
// shows and the tab strip's progress. Its presenter owns it; the page draws from it.
struct PlayerDetailState {
    // The item the page was opened on; `itemId` follows the item playing once its link arrives.
    std::int64_t itemId = 0;
    std::string titleString;
    std::string urlString;
    std::string contentType;
    std::optional<std::int64_t> programID;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::any assetData;
    std::int64_t tabSelected = 0;
    bool isFromActionClick = false;
    std::optional<std::string> clusterName;

    // The kind of the item playing: episode until a link arrives.
    PlayerDetailKind playingKind = PlayerDetailKind::episode;
    // The item's detail, and the share text of the last one that loaded (a failure keeps it).
    LoadState<PlayerItemDetail> detail = LoadState<PlayerItemDetail>::loading();
    std::string shareText;
    // The programme's detail and its related programmes.
    LoadState<ProgramDetailModel> program = LoadState<ProgramDetailModel>::loading();
    LoadState<RecommendationModel> related = LoadState<RecommendationModel>::loading();
    PlayerDetailTabs tabs;
};

} // namespace orvo
