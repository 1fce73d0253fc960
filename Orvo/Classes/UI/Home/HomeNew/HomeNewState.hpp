#pragma once

#include "ScreenKit/Base/LoadState.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the home page (or a category's page) is opened with.
struct HomeNewInput {
    bool isSubCategory = false;
    std::int64_t categoryId = 0;
    std::string titleCategory;
    bool isSubCategoryInCategory = false;
};

// What the home page's presenter knows: the inputs, the sections the page shows and the course of
// its pages of lineups.
struct HomeNewState {
    HomeNewInput input;
    // The fixed header, story slider and sticky banner, then a section per shown lineup.
    kits::listdiff::ListDiffableList sections;
    // The next page of lineups to ask for, and the last page the service reported.
    std::int64_t page = 1;
    std::int64_t totalPage = 1;
    // The page of lineups asked for last: on its way, the number of lineups it brought, or its
    // failure text (the sections shown so far stay).
    LoadState<std::size_t> lineups = LoadState<std::size_t>::loaded(0);

    // The category whose lineups the page shows; none on the home page.
    std::optional<std::int64_t> categoryId() const {
        return input.isSubCategory ? std::optional<std::int64_t>(input.categoryId) : std::nullopt;
    }
    // Another page is there to ask for and none is on its way.
    bool canLoadNextPage() const { return !lineups.isLoading() && page <= totalPage; }
};

} // namespace orvo
