#pragma once

#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <optional>
#include <string>

namespace orvo {

// Fills the title, description and icon of an empty or error message; none clears a label. Parts
// that are not there are skipped.
void fillMessageParts(platform::UILabel* titleLabel, platform::UILabel* descriptionLabel,
                      platform::UIImageView* iconImageView, std::optional<std::string> title,
                      std::optional<std::string> description, platform::UIImagePtr image);

} // namespace orvo
