#pragma once

#include "Core/Network/Models/CategoryListModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace orvo {

// What the exclusive screen's presenter knows: the categories and the tabs made of them.
struct ExclusiveState {
    // The categories, in the service's order: on their way, come, or the failure's text.
    LoadState<std::vector<CategoryListModel>> categories =
        LoadState<std::vector<CategoryListModel>>::loading();
    // The pager's tabs: "All", then one per category of the last good answer; none before it.
    std::vector<std::string> tabs;

    // The item type the page under tab `index` asks for: "All", or its category's name.
    std::string pageType(std::size_t index) const {
        return index < tabs.size() ? tabs[index] : std::string();
    }
};

} // namespace orvo
