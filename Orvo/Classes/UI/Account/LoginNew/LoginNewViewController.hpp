#pragma once

#include "App/Base/BaseViewController.hpp"
#include "Classes/UI/Account/LoginNew/CallBackLoginNewDelegate.hpp"

#include <memory>

namespace orvo {

class LoginNewPresenter;

// The sign-in screen.
class LoginNewViewController : public BaseViewController {
public:
    LoginNewViewController();

    std::shared_ptr<LoginNewPresenter> presenter;
    platform::WeakRef<CallBackLoginNewDelegate> delegate;
};

} // namespace orvo
