#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// A programme's episodes of one season, the stream link of one episode, and the episode search.
// GETs on the v1 base that build their whole address as the base URL.
struct EpisodeApi : EndpointTarget<EpisodeApi> {
    using Integer = std::int64_t;

    struct getEpisode {
        Integer programId = 0, season = 0, page = 0, length = 0;
    };
    struct getEpisodeLink {
        Integer id = 0;
    };
    struct searchEpisodeByKeyword {
        std::string keyword;
        Integer page = 0, length = 0;
    };

    using Case = std::variant<getEpisode, getEpisodeLink, searchEpisodeByKeyword>;

    Case value;

    template <CaseOf<Case> C> EpisodeApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
