#pragma once

#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// A row of My List: the programme's portrait, its title and how many of its videos are listed.
class CellMyListViewController : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "CellMyListViewController";
    static constexpr platform::CGFloat kHeight = 150;

    CellMyListViewController();

    platform::WeakRef<platform::UIImageView> ivThumbnail;
    platform::WeakRef<platform::UILabel> titleLbl;
    platform::WeakRef<platform::UILabel> titleDescription;
};

} // namespace orvo
