#pragma once

#include "Core/Network/WebAddress.hpp"
#include "Core/Network/WebPageSettings.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/web/WKNavigationDelegate.hpp"

#include <functional>
#include <optional>
#include <string>

namespace orvo {

class SmartWKWebViewControllerDelegate;

// Navigation rows the radio page and the general web page share. Each answers the decision when
// its row matches (clearing `isTapped`), and nothing otherwise.

// A link on the ad network's click host: opened in the in-app browser (address hidden, `delegate`
// told of sign-in requests) and cancelled in the page when the person tapped the page since the
// last decision; loaded in the page otherwise.
std::optional<platform::WKNavigationActionPolicy> decideAdClick(platform::UIViewController& page,
                                                                const WebPageSettings& settings,
                                                                const WebAddress& address, bool& isTapped,
                                                                SmartWKWebViewControllerDelegate* delegate);

// An "itms-appss" link of the App Store's web host: the audio app's store page opens outside the
// app; the page goes on.
std::optional<platform::WKNavigationActionPolicy> decideStoreLink(const WebPageSettings& settings,
                                                                  const WebAddress& address, bool& isTapped);

// A link on one of the share-link hosts: the text it carries goes to `share` (the page's share
// sheet); the page goes on.
std::optional<platform::WKNavigationActionPolicy>
decideShareLink(const WebPageSettings& settings, const WebAddress& address, bool& isTapped,
                const std::function<void(const std::string&)>& share);

// A "mailto" link: opened outside the app (the mail program) and cancelled in the page.
std::optional<platform::WKNavigationActionPolicy> decideMailLink(const WebAddress& address, bool& isTapped);

} // namespace orvo
