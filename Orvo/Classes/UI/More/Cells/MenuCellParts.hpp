#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>
#include <string>

namespace orvo::menucell {

// The parts every account-menu row shares: the dark row, the icon at the left and the title
// beside it, at the sizes given.
inline constexpr platform::CGFloat kIconLeft = 16;

std::shared_ptr<platform::UIImageView> addIcon(platform::UITableViewCell& cell, platform::CGFloat side,
                                               platform::CGFloat top);
std::shared_ptr<platform::UILabel> addTitle(platform::UITableViewCell& cell, platform::CGFloat left,
                                            platform::CGFloat top, platform::CGFloat height, int lines);
void styleRow(platform::UITableViewCell& cell, platform::UIColor background);
// The white dot button at the right end of a row `rowHeight` high, centred vertically.
std::shared_ptr<platform::UIButton> addDotButton(platform::UITableViewCell& cell, platform::CGFloat rowHeight,
                                                 const std::string& identifier);

} // namespace orvo::menucell
