#pragma once

#include "App/Base/BaseViewController.hpp"

#include <memory>

namespace orvo {

class EmailVerifyPresenter;

// E-mail verification.
class EmailVerifyViewController : public BaseViewController {
public:
    EmailVerifyViewController();

    std::shared_ptr<EmailVerifyPresenter> presenter;
};

} // namespace orvo
