#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// A visitor's greeting row: the avatar, the invitation to sign in and the sign-in button.
class CellIsLogin : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "CellIsLogin";
    static constexpr platform::CGFloat kHeight = 132;

    CellIsLogin();

    platform::WeakRef<platform::UIImageView> ivMenu;
    platform::WeakRef<platform::UILabel> titleMenu;
    platform::WeakRef<platform::UIButton> actionSignIn;
};

} // namespace orvo
