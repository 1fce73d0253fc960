#pragma once

#include "App/Base/BaseView.hpp"
#include "App/Base/BaseViewController.hpp"

#include <string>

namespace orvo {

// The account menu, tab 4 of the video pillar.
class MoreViewController : public BaseViewController, public BaseView {
public:
    MoreViewController();

    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}
};

} // namespace orvo
