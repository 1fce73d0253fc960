#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// A tapped item of a list, as every list describes it. Empty texts stand for missing values.
struct ContentTapItem {
    std::string type; // a content type string (contentTypeString)
    std::int64_t id = 0;
    std::string title;
    std::string urlLink;     // an address to play directly; empty when the item opens by type
    std::string contentName; // the player's content type when urlLink is given
    std::string potraitImageUrl;
    std::string landscapeImageUrl;
    std::string contentPageUrl;
    std::string programId; // decimal text
    std::string programName;
    std::string programImageUrl;
    std::string programPageUrl;
    std::string genre;
    std::string pageSource;
    std::string homeSectionTitle;
    std::string exclusiveTabTitle;
    std::string homepageTitle;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::string clusterName;
};

// Opens the screen for a tapped item on `screen`'s navigation controller and sends the home events
// of the tap: the programme page for a programme, the player-detail screen for an episode, extra,
// clip or catch-up, or the player-detail screen playing urlLink whenever it is given. Other types
// open nothing.
void pushNavigationWithType(platform::UIViewController& screen, const ContentTapItem& item);

} // namespace orvo
