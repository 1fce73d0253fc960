#pragma once

#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "ScreenKit/Base/PageCursor.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// The genre a genre page shows, as the genre pager opens it.
struct ExploreContentInput {
    std::int64_t genreId = 0;
    std::string genreName;
};

// What a genre page knows: its genre, the programmes of the pages that came (added up), the last
// page request's course and where the paging stands. Its presenter owns it; the page draws it.
struct ExploreContentState {
    // The genre whose page lists the viewer's recommendations.
    static constexpr std::int64_t kForYouGenreId = 999;
    // Items a page is asked for; a page with fewer is the last.
    static constexpr std::int64_t kPageLength = 21;

    ExploreContentInput input;
    std::vector<HeadlineModel> items;
    // The last page request: loading, the number of items it brought, or the failure's text.
    LoadState<std::size_t> lastPage = LoadState<std::size_t>::loading();
    PageCursor cursor{kPageLength};
    // The last page was full, so scrolling to the end asks for the next one.
    bool morePages = false;

    bool requesting() const { return cursor.inFlight(); }
    // The empty cell's title and text: the failure's unless it is blank, else the nothing-found ones.
    std::pair<std::string, std::string> emptyTexts() const;
};

} // namespace orvo
