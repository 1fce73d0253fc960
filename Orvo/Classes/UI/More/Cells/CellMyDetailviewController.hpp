#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// A profile row: the user's picture, a title and a settings button. The account menu has the row
// in its set of cells but shows the greeting row instead, so no screen fills this one yet.
class CellMyDetailviewController : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "CellMyDetailviewController";
    static constexpr platform::CGFloat kHeight = 80;

    CellMyDetailviewController();

    platform::WeakRef<platform::UIImageView> ivThumbnail;
    platform::WeakRef<platform::UILabel> titleLbl;
    platform::WeakRef<platform::UIButton> settingBtn;
};

} // namespace orvo
