#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <utility>
#include <variant>

namespace orvo {

// A programme's endpoints: its detail, seasons, episodes of a season, extras, photos and clips.
// The programme page sends only the detail; the lists have targets of their own.
struct ProgramDetailApi : EndpointTarget<ProgramDetailApi> {
    struct programDetail {
        std::int64_t programId = 0;
    };
    struct programSeason {
        std::int64_t programId = 0;
    };
    struct programEpisode {
        std::int64_t programId = 0, season = 0;
    };
    struct programExtra {
        std::int64_t programId = 0;
    };
    struct programPhoto {
        std::int64_t programId = 0;
    };
    struct programClip {
        std::int64_t programId = 0;
    };

    using Case =
        std::variant<programDetail, programSeason, programEpisode, programExtra, programPhoto, programClip>;

    Case value;

    template <CaseOf<Case> C> ProgramDetailApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
