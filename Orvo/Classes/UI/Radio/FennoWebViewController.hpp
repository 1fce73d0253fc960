#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// The radio page of the sister audio service, the radio pillar's screen.
class FennoWebViewController : public platform::UIViewController {
public:
    FennoWebViewController();

    bool isHiddenNav = false;
    // The radio page base address.
    std::string urlLink;

    // Loads `url` into the radio page.
    void loadRadioPage(const std::string& url);
    // The address last loaded, empty before the first load.
    const std::string& loadedURL() const { return loadedURL_; }

private:
    std::string loadedURL_;
};

} // namespace orvo
