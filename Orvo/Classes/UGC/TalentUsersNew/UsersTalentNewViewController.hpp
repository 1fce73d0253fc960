#pragma once

#include "App/Base/BaseViewController.hpp"

#include <memory>

namespace orvo {

class UsersTalentNewPresenter;

// The user's own short-video profile.
class UsersTalentNewViewController : public BaseViewController {
public:
    UsersTalentNewViewController();

    std::shared_ptr<UsersTalentNewPresenter> presenter;
};

} // namespace orvo
