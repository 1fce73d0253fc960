#pragma once

#include "App/Base/BaseViewController.hpp"

#include <memory>

namespace orvo {

class ChangePasswordPresenter;

// Changes the password.
class ChangePasswordViewController : public BaseViewController {
public:
    ChangePasswordViewController();

    std::shared_ptr<ChangePasswordPresenter> presenter;
};

} // namespace orvo
