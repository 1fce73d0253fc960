#pragma once

#include "Classes/UI/Exclusive/Photo/Model/PhotoModel.hpp"
#include "Classes/UI/Explore/Items/ItemsInput.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "ScreenKit/Base/PageCursor.hpp"
#include "ScreenKit/Enums/ItemViewMoreType.hpp"
#include "ScreenKit/Enums/TypeCell.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The path word of the genre request of a mode ("program", "episode", "extra", "clip", "photo",
// the two search words, or empty).
std::string itemsCategory(std::optional<ItemViewMoreType> mode);

// What the item grid knows: what it was opened on, the items it shows (or a programme's photo
// galleries), the course of its requests and where its paging stands. Its presenter owns it; the
// grid draws it.
struct ItemsState {
    static constexpr std::int64_t kSearchPageLength = 10;
    static constexpr std::int64_t kHomePageLength = 21;
    // The explore lists are asked once, this long, and not paged.
    static constexpr std::int64_t kListLength = 100;
    // A page with more items than this lets the paging go on.
    static constexpr std::size_t kFullPageAbove = 9;

    ItemsInput input;
    // The items of every mode but the programme's galleries.
    std::vector<HeadlineModel> items;
    // The last list answer: the number of items it brought, or the failure's text.
    LoadState<std::size_t> list = LoadState<std::size_t>::loading();
    // The programme's photo galleries (the last photo answer, and its galleries with their heights).
    LoadState<PhotoModel> photos = LoadState<PhotoModel>::loading();
    std::vector<DataPhoto> galleries;
    // A request is running (from its start to its end, as the presenters report them).
    bool requesting = false;
    // The photo search's pictures are being measured before their page is shown.
    bool probing = false;
    // The search modes' keyword; absent between a new keyword and its request.
    std::optional<std::string> keyword;
    // Counts the keywords searched: an answer or a waiting search of an older one is dropped.
    std::uint64_t searchGeneration = 0;
    // The paging modes' next page; it moves on after a full page only.
    PageCursor cursor{kSearchPageLength};
    // The last page was full.
    bool morePages = false;

    bool isSearchMode() const {
        return input.mode == ItemViewMoreType::EXPLORE_SEARCH_PROGRAM ||
               input.mode == ItemViewMoreType::EXPLORE_SEARCH_PHOTO;
    }
    // The programme's photo tab: one cell per gallery.
    bool isGalleryGrid() const {
        return input.typeCell == TypeCell::photo && input.mode != ItemViewMoreType::EXPLORE_SEARCH_PHOTO;
    }
    std::string category() const { return itemsCategory(input.mode); }
    // The header's title: in the search modes empty until a keyword is stored, then "No Result" or
    // "Search Result"; elsewhere the genre's name, or "Recommendation For You" without one.
    std::string headerTitle() const;
    // The programme's last photo answer (an empty one before it has come).
    const PhotoModel& photoAnswer() const;
};

} // namespace orvo
