#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

class SmartWKWebViewControllerDelegate;

// Opens a lineup item's web page in the in-app browser presented from `screen`. A page that needs
// sign-in shows the sign-in prompt instead while nobody is signed in; for a signed-in user the
// stored token follows the address, but only on the service's own HTTPS hosts. The display type
// "hide_url" hides the address bar.
void openLineupWebLink(const std::string& urlString, bool mandatoryLogin, const std::string& displayType,
                       SmartWKWebViewControllerDelegate* delegate, platform::UIViewController& screen);

} // namespace orvo
