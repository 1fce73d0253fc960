#pragma once

#include "Classes/UI/Player/ProgramVideos/ProgramVideoPages.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// What a programme-video presenter (episodes, clips or extras) knows of its three requests, each
// none until it is first asked. A loaded none is an answer with nothing to show.
template <class Model> struct ProgramVideoState {
    // A page of the programme's items: the page of code 0; none for an answer that does not
    // decode; or the text of a refusal or a failed request.
    std::optional<LoadState<std::optional<Model>>> list;
    // An item's stream link: the accepted link; none for a refusal or a missing status; or the
    // text of an answer that does not decode or a failed request.
    std::optional<LoadState<std::optional<GetLinkModel>>> link;
    // A page of keyword-search results of code 0, or the failure's text (the page shows nothing
    // for any failure), and the page number asked for.
    std::optional<LoadState<Model>> search;
    std::int64_t searchPage = 0;
    // The list as shown, added up from the programme's pages or the search's pages, and what the
    // running programme request asks for: its page and, for episodes, its season.
    ProgramVideoPages<Model> shown;
    std::int64_t listPage = 0;
    std::optional<std::int64_t> listSeason;
};

} // namespace orvo
