#pragma once

#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

class CustomButton;
class CustomProfileTextField;

// The older profile editor's views, handed over by its interface file.
struct EditProfileOutlets {
    // The avatar (its area takes the tap) and the display name beside it.
    platform::WeakRef<platform::UIView> AvatarView;
    platform::WeakRef<platform::UIImageView> ivAvatar;
    platform::WeakRef<platform::UILabel> displayNameLbl;
    // The e-mail and phone rows, each with its unverified mark, Verify button and error line.
    platform::WeakRef<CustomProfileTextField> tvEmail;
    platform::WeakRef<platform::UIView> redCircleEmail;
    platform::WeakRef<CustomButton> verifyBtn;
    platform::WeakRef<platform::UILabel> lblErrorEmail;
    platform::WeakRef<CustomProfileTextField> tvPhoneNumber;
    platform::WeakRef<platform::UIView> redCirclePhone;
    platform::WeakRef<CustomButton> verifyPhoneBtn;
    platform::WeakRef<platform::UILabel> lblErrorPhoneNumber;
    // The values the save sends.
    platform::WeakRef<CustomProfileTextField> tvFullName;
    platform::WeakRef<CustomProfileTextField> tvDateOfBirth;
    platform::WeakRef<CustomProfileTextField> tvGender;
    platform::WeakRef<CustomProfileTextField> tvLocation;
};

} // namespace orvo
