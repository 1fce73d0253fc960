#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/Explore/Items/ItemsInput.hpp"
#include "Classes/UI/Explore/Items/ItemsViewDelegate.hpp"
#include "ScreenKit/Enums/ItemViewMoreType.hpp"
#include "ScreenKit/Enums/TypeCell.hpp"
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the opener of an item grid decides, handed over once when the grid is made: its mode and
// what its requests name, how it sits in its page and whom it answers.
struct ItemsOpening {
    // The mode and what the requests name; the grid fills in the keyword it starts with and the
    // screen's width when it is made.
    ItemsInput input;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    // The sub-page bar's title, when the grid has its own bar.
    std::optional<std::string> titleString;
    bool navBarIsHidden = false;
    bool sortByIsHidden = true;
    bool headerTitleIsHidden = false;
    bool isScrollEnabled = true;
    platform::CGSize itemSize{104, 150};
    double itemLineSpacing = 12;
    std::optional<platform::UIColor> backgroundColor;
    // The screen a tapped item opens on, and the host told the grid's content height.
    platform::WeakRef<platform::UIViewController> delegate;
    platform::WeakRef<ItemsViewDelegate> delegateItems;

    // The sort field shows only on a page without the grid's own bar.
    bool showsSort() const { return navBarIsHidden && !sortByIsHidden; }
    // The episode, extra and clip kinds draw cards whose height follows their texts.
    bool showsCards() const {
        return input.mode == ItemViewMoreType::EXPLORE_EXTRAS ||
               input.mode == ItemViewMoreType::EXPLORE_CLIP ||
               input.mode == ItemViewMoreType::EXPLORE_EPISODE;
    }
};

} // namespace orvo
