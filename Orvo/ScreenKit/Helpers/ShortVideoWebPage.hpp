#pragma once

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// The viewport the short-video web pages force on their page: device width, no zoom.
inline constexpr const char* kNoZoomViewportScript =
    "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = 'width=device-width, "
    "initial-scale=1.0, maximum-scale=1.0, user-scalable=no';var head = "
    "document.getElementsByTagName('head')[0];head.appendChild(meta);";

// "https://<host of the short-video web site>", the one origin whose pages the short-video web
// pages listen to and load.
std::string shortVideoWebOrigin();

// True when `address` is on the short-video web site over HTTPS.
bool isShortVideoSiteAddress(const std::string& address);

// The web view of a short-video web page, added to `container` and sized with it: JavaScript on,
// the viewport script at document end in the main frame, `names` answered by `handler` and taken
// only from the site's main frame, and the pages' grey background.
std::shared_ptr<platform::WKWebView> makeShortVideoWebView(platform::UIView& container,
                                                           platform::WKScriptMessageHandler* handler,
                                                           const std::vector<std::string>& names);

// Pull to refresh on the page's scroll view (a red refresh control; the scroll view in the pages'
// grey): a pull runs `reload`, which ends the refreshing.
void addPullToRefresh(platform::WKWebView& webView, std::function<void()> reload);

// The upload strip's height while open.
inline constexpr double kShortVideoStripHeight = 35;

// What a short-video web page lays out in its root view: a container that fills it (the web view
// goes in it) and, over it at the top, the upload strip (height 0, closed) with its label.
struct ShortVideoWebLayout {
    std::shared_ptr<platform::UIView> container;
    std::shared_ptr<platform::UIView> strip;
    std::shared_ptr<platform::UILabel> stripLabel;
};
// Lays out `root` (grey) with identifiers "<prefix>.container", "<prefix>.strip", "<prefix>.stripLabel".
ShortVideoWebLayout makeShortVideoWebLayout(platform::UIView& root, const std::string& prefix);

} // namespace orvo
