#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListState.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumDelegate.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIColor.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the owner of a card list decides, handed over once when the list is made: the kind and the
// page it lists, the programme, how it sits in its page and whom it reports to.
struct CardListOpening {
    platform::WeakRef<RectangleMediumDelegate> delegate;
    bool isScrollEnabled = true;
    std::int64_t programId = 0;
    std::string programTitle;
    // A programme page's season header is left out.
    bool sectionIsHidden = true;
    platform::UIColor backgroundColor = platform::UIColor::rgb255(40, 40, 40);
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::optional<CardListKind> typeCell;
    CardListPage typePage = CardListPage::other;
};

} // namespace orvo
