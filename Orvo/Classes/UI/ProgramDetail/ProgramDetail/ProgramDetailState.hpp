#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailHeader.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailModel.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramTabProbes.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What a programme's page is opened with: the programme and the place it was opened from.
struct ProgramDetailInput {
    std::int64_t programId = 0;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
};

// What the programme's page shows: its detail, the related programmes, the user's rating and
// my-list state of it as its own answers said, and the tabs its four list probes decide.
struct ProgramDetailState {
    ProgramDetailInput input;
    LoadState<ProgramDetailModel> detail = LoadState<ProgramDetailModel>::loading();
    // What the page shows of the last loaded detail (its texts, pictures and trailer address);
    // empty before it.
    ProgramDetailHeader header;
    // The related programmes of the last answer of code 0; none before it.
    std::optional<RecommendationModel> related;
    // "LIKE", "DISLIKE", ... and "add" or "remove"; "" until known.
    std::string rateStatus;
    std::string bookmarkState;
    // The probes' answers so far, and whether the fourth has decided the tabs.
    ProgramTabProbes probes;
    bool tabsDecided = false;
    // The tabs the fourth probe answer decided, in the order the strip shows them.
    std::vector<ProgramTab> tabs;
    // The first episode (the play button opens it), when the episode probe found one.
    std::optional<std::int64_t> firstEpisode;
    // The season last chosen on the episode tab.
    std::int64_t selectedSeason = 1;

    // The programme of a loaded detail, or null.
    const ItemProgramDetailModel* programme() const {
        const auto* loaded = detail.value();
        return loaded && loaded->data ? &*loaded->data : nullptr;
    }
};

} // namespace orvo
