#pragma once

#include "Classes/UI/Exclusive/Model/ExclusiveDataModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// What a tab page's presenter knows: the category it shows, its rows and where its paging stands.
struct ExclusiveTabState {
    // The item type asked for: "All", or the category's name.
    std::string type;
    // The rows shown, page after page.
    std::vector<ExclusiveDataModel> rows;
    // The page asked for last: on its way (until its rows are made), the number of rows it brought,
    // or the failure's text.
    LoadState<std::size_t> page = LoadState<std::size_t>::loaded(0);
    // The page to ask for next.
    std::int64_t nextPage = 1;
    // The last page was full, so a scroll to the end may ask for another.
    bool moreAvailable = false;
    // The service's end-of-list mark has come.
    bool done = false;

    // A scroll to the end of the list may ask for a page now.
    bool wantsMore() const { return moreAvailable && !page.isLoading(); }
};

} // namespace orvo
