#pragma once

#include "Core/Network/Models/RadioPlayerEntityModel.hpp"

#include <optional>
#include <vector>

namespace orvo {

// What the mini radio player's presenter knows: the list the hosting page handed the bar (the
// page loaded it; the bar sends no request of its own) and the item the bar showed as that list
// started, none when nothing in it could start.
struct MiniRadioPlayerState {
    std::vector<RadioPlayerEntityModel> audioList;
    std::optional<RadioPlayerEntityModel> starting;
};

} // namespace orvo
