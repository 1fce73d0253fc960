#pragma once

#include "Classes/UI/Home/Model/HomeVerticalCollectionCellEntity.hpp"
#include "Core/Network/Models/HomePageContentModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// What a vertical lineup's presenter knows: the lineup it shows, its cards and its paging.
struct HomeVerticalCollectionCellState {
    // Shared with the home page, which made it for this section; the presenter sets its header's
    // and footer's flags.
    std::shared_ptr<HomeVerticalCollectionCellEntity> entity;
    // The REST page length.
    std::int64_t length = 5;
    // The lineup's title as the cards report it to the analytics.
    std::string clusterName;
    // The full-width cards, in order over all pages.
    kits::listdiff::ListDiffableList cards;
    // The last REST page.
    std::optional<HomePageContentModel> contentModel;
    // The page asked for last: on its way, the number of cards the lineup holds after it, or failed
    // (the lineup gave nothing).
    LoadState<std::size_t> lastPage = LoadState<std::size_t>::loaded(0);
    // The page to ask for next, and the REST answer's last page.
    std::int64_t page = 1;
    std::int64_t totalPage = 1;
    // The first page failed: the lineup has left the home page.
    bool isFailedFirstTime = false;
};

} // namespace orvo
