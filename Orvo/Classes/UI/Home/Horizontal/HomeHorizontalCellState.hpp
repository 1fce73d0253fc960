#pragma once

#include "Classes/UI/Home/Model/HomeHorizontalCellEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// What a horizontal lineup's presenter knows: the lineup it shows, its cards, its paging and where
// the row was scrolled to.
struct HomeHorizontalCellState {
    // Shared with the home page, which made it for this section.
    std::shared_ptr<HomeHorizontalCellEntity> entity;
    // The lineup's title as the cards report it to the analytics.
    std::string clusterName;
    // The cards, in order over all pages, and the content and programme id of each.
    kits::listdiff::ListDiffableList cards;
    std::vector<std::int64_t> savedContentId;
    std::vector<std::int64_t> savedProgramId;
    // The page asked for last: on its way, the number of cards after it, or failed (after a failed
    // page nothing more is asked for).
    LoadState<std::size_t> lastPage = LoadState<std::size_t>::loaded(0);
    // The page to ask for next; the last page to ask for (each delivered page's own count replaces it).
    std::int64_t page = 1;
    std::int64_t totalPage = 1;
    std::int64_t length = 5;
    // The card the row was last scrolled to, and whether the user is scrolling it.
    std::int64_t index = 1;
    bool isScrolling = true;
    // No page has been delivered or failed yet; the loading view has not yet been hidden.
    bool isFirstTime = true;
    bool isFirstTimeLoading = true;

    // A page may be asked for: none is on its way and none has failed.
    bool mayAsk() const { return !lastPage.isLoading() && !lastPage.failure(); }
};

} // namespace orvo
