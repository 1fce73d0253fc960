#pragma once

#include "Classes/UI/Explore/RectangleMedium/RectangleMediumItem.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class CardListHost;

// The analytics events of a card list, by the screen context its opener gave: show-more, a season
// chosen, an item tapped, bookmarked or shared. It holds its list weakly.
class CardListEvents {
public:
    explicit CardListEvents(CardListHost* list) : list_(list) {}

    void showMore() const;
    void seasonChosen(std::int64_t season) const;
    void itemTapped(const RectangleMediumItem& item) const;
    void bookmark(const RectangleMediumItem& item, const std::string& status) const;
    void share(const RectangleMediumItem& item) const;
    // A programme page's list stopped scrolling: the season list event.
    void seasonListSeen(std::int64_t season) const;

private:
    platform::WeakRef<CardListHost> list_;
};

} // namespace orvo
