#pragma once

#include "App/Base/BaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class RegisterFormPresenter;

// The registration form that closes sign-up.
class RegisterFormViewController : public BaseViewController {
public:
    RegisterFormViewController();

    std::shared_ptr<RegisterFormPresenter> presenter;
    std::optional<std::string> username;
    std::optional<std::string> password;
    std::optional<std::string> phoneCode;
};

} // namespace orvo
