#pragma once

#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class VerifyPresenter;

// One-time-code verification.
class VerifyViewController : public BaseViewController {
public:
    VerifyViewController();

    std::shared_ptr<VerifyPresenter> presenter;
    std::optional<std::string> username;
    std::optional<std::string> password;
    std::optional<std::string> fullname;
    std::optional<std::string> dob;
    std::optional<std::string> gender;
    std::optional<std::string> type;
    std::optional<std::string> emailEditProfile;
    std::optional<std::int64_t> phoneEditProfile;
    std::optional<std::string> phoneCode;
};

} // namespace orvo
