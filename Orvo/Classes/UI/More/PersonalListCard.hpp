#pragma once

#include "Classes/CustomView/RectangleMediumCardCell.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// What a personal list shows on a content card.
struct PersonalListCard {
    std::string pictureAddress;
    std::string contentType; // as the service sends it ("episode")
    std::int64_t season = 0;
    std::int64_t episode = 0;
    std::string title;
    float progress = 0; // 0-1
};

// Fills a content card of the history, continue-watching and my-list detail lists: dark row, no
// selection style, the picture (placeholder "placeholder_landscape"), "S2:E5" for episodes only,
// the title close under it, the kind ("Episode"), the progress bar, and the description collapsed.
void fillPersonalListCard(RectangleMediumCardCell& cell, const PersonalListCard& card);

} // namespace orvo
