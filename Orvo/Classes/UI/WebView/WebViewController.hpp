#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// The general web-page screen.
class WebViewController : public platform::UIViewController {
public:
    WebViewController();

    std::string urlLink;
    std::string titleNav;
    bool defaultNav = false;
    bool isHiddenNav = false;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
};

} // namespace orvo
