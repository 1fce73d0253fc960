#pragma once

#include "ScreenKit/Helpers/ShortVideoWebPage.hpp"
#include "ScreenKit/Helpers/UnzoomableWebPage.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// What the vote pop-up's view asks of its owner.
class VoteUserDelegate {
public:
    virtual ~VoteUserDelegate() = default;
    virtual void closeVote() = 0;
    virtual void getMoreVote() = 0;
};

// The vote pop-up's view: a dimmed backdrop, a container, and the web view of the vote page. The
// page answers through the script messages "closeWindowHandler" and "getMoreVote", taken only from
// the main frame of the short-video web site; the web view goes nowhere off that site. The page
// cannot be zoomed.
class VoteUser : public platform::UIView,
                 public platform::WKNavigationDelegate,
                 public platform::WKScriptMessageHandler,
                 public UnzoomableWebPage {
public:
    static constexpr const char* nibName = "VoteUser";
    // The viewport the page gets, with zooming off.
    static constexpr const char* viewportScript = kNoZoomViewportScript;

    using platform::UIView::UIView;

    // Outlets, connected by the interface file.
    platform::WeakRef<platform::UIView> voteView;
    platform::WeakRef<platform::UIView> backgroundVoteView;

    std::shared_ptr<platform::WKWebView> webView;
    std::optional<std::string> urlLink;
    std::shared_ptr<VoteUserDelegate> delegate;

    void awakeFromNib() override;
    void loadVotePage();
    void dismissPopUp();

    void didReceiveScriptMessage(platform::WKUserContentController& controller,
                                 const platform::WKScriptMessage& message) override;
    void decidePolicyForNavigationAction(platform::WKWebView& webView,
                                         const platform::WKNavigationAction& action,
                                         DecisionHandler decisionHandler) override;
    // Takes the web view's double-tap zoom away: the pop-up's page does not zoom.
    void didFinishNavigation(platform::WKWebView& webView) override;

    // Registers the interface file "VoteUser" (once).
    static void registerNib();
};

} // namespace orvo
