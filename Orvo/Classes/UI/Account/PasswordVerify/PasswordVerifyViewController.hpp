#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class PasswordVerifyPresenter;

// Sets a new password after verification.
class PasswordVerifyViewController : public platform::UIViewController {
public:
    PasswordVerifyViewController();

    std::shared_ptr<PasswordVerifyPresenter> presenter;
    std::optional<std::string> username;
    std::optional<std::string> otp;
    std::optional<std::string> phoneCode;
};

} // namespace orvo
