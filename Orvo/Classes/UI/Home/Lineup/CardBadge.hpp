#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <string>

namespace orvo {

// The small label in a card's corner ("LIVE", "New", …): bold 10-point white text, centred, on
// `background`.
std::shared_ptr<platform::UILabel> makeCardBadge(platform::CGRect frame, platform::UIColor background,
                                                 const std::string& text = {});

// The colour of a card's label badge that is not the live one.
platform::UIColor cardLabelColor();
// A darker form of it where a card's design leaves the badge's colour open: white text reads on it.
platform::UIColor readableCardLabelColor();

} // namespace orvo
