#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// A web page shown inside the app, such as the partner music page.
class LibraryTempViewController : public platform::UIViewController {
public:
    LibraryTempViewController();

    std::string urlLink;
    bool isHiddenNav = false;
};

} // namespace orvo
