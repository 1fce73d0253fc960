/*
 * Shows the vote page in a web view inside a pop-up and turns what happens there into calls on the
 * delegate. The registered nib builder makes the backdrop and the container, awakeFromNib wires
 * the backdrop tap, and loadVotePage fills the container from urlLink. The page answers through
 * two named script messages, while each navigation is checked against the vote site's origin.
 * Closing is left to the delegate; this view only asks for it and logs the event.
 */
#include "Classes/UGC/TalentVideo/VoteUser.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Core/Network/Environment.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cstdio>

namespace orvo {

namespace {

// The one site the pop-up shows and listens to.
std::string voteOrigin() {
    return platform::webOrigin(shortVideoWebBase());
}

// Text that does not parse as a URL counts as off the site. The origin must match as a whole, so
// another host is refused even when its path and query look the same.
bool onVoteSite(const std::string& address) {
    const auto url = platform::URL::parse(address);
    return url && url->scheme() == "https" && platform::webOrigin(address) == voteOrigin();
}

} // namespace

void VoteUser::awakeFromNib() {
    platform::UIView::awakeFromNib();
    if (auto* backdrop = backgroundVoteView.get()) {
        // The recognizer hangs on a backdrop inside this view, so a strong reference in its action
        // would form a cycle and keep the pop-up alive. The weak one turns a late tap into a
        // no-op.
        platform::WeakRef<VoteUser> self = this;
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addAction([self](platform::UIGestureRecognizer&) {
            if (auto* view = self.get()) {
                view->dismissPopUp();
            }
        });
        backdrop->addGestureRecognizer(tap);
    }
}

// Expects urlLink and voteView to be set beforehand. The configuration is completed first because
// the web view is built from it.
void VoteUser::loadVotePage() {
    platform::WKWebViewConfiguration configuration;
    configuration.javaScriptEnabled = true;
    auto& controller = *configuration.userContentController;
    // These two names are compared again in didReceiveScriptMessage, so a rename has to be made in
    // both places and in the page's own script.
    controller.addScriptMessageHandler(this, "closeWindowHandler");
    controller.addScriptMessageHandler(this, "getMoreVote");
    controller.setAllowedOrigins({voteOrigin()});
    controller.addUserScript({viewportScript, platform::WKUserScriptInjectionTime::atDocumentEnd, true});

    auto* container = voteView.get();
    webView = std::make_shared<platform::WKWebView>(container ? container->bounds() : platform::CGRect{},
                                                    configuration);
    webView->setAccessibilityIdentifier("vote.web");
    webView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    webView->setNavigationDelegate(this);
    webView->setBackgroundColor(palette::darkGrey);
    lockZoom(*webView);

    const std::string address = urlLink.value_or("");
    // The first load passes the same test as later navigations. On refusal webView is already
    // assigned but is neither loaded nor added to the container.
    if (!platform::URL::parse(address) || !onVoteSite(address)) {
        return; // an empty pop-up, which a tap on the backdrop closes
    }
    webView->load(address, 60.0);
    if (container) {
        container->addSubview(webView);
    }
}

// Handles the backdrop tap. After closeVote no member is touched, so the owner may release the
// view during that call. The event is logged even without a delegate.
void VoteUser::dismissPopUp() {
    if (auto owner = delegate) {
        owner->closeVote();
    }
    AnalyticManager::shared().logZapVoteClosedClicked();
}

void VoteUser::didReceiveScriptMessage(platform::WKUserContentController&,
                                       const platform::WKScriptMessage& message) {
    std::printf("%s\n", message.name.c_str());
    auto owner = delegate; // the owner may let go of this view while it answers
    if (message.name == "closeWindowHandler") {
        if (owner) {
            owner->closeVote();
        }
        // Closing from inside the page is logged as a different event from a backdrop tap, which
        // keeps the two ways out apart in analytics.
        AnalyticManager::shared().logZapVoteFinnishedClicked();
    } else if (message.name == "getMoreVote") {
        if (owner) {
            owner->getMoreVote();
        }
    }
}

void VoteUser::decidePolicyForNavigationAction(platform::WKWebView&,
                                               const platform::WKNavigationAction& action,
                                               DecisionHandler decisionHandler) {
    // The address carries the voter's token: the log shows it masked.
    std::printf("vote page navigation: %s (type %d)\n", kits::http::maskAddress(action.url).c_str(),
                static_cast<int>(action.navigationType));
    // The handler is called exactly once, with one of two answers. For example, a link from the
    // vote page to another host, or to a plain http address, is cancelled and the current page
    // stays.
    decisionHandler(onVoteSite(action.url) ? platform::WKNavigationActionPolicy::allow
                                           : platform::WKNavigationActionPolicy::cancel);
}

void VoteUser::didFinishNavigation(platform::WKWebView& webView) {
    removeDoubleTapZoom(webView);
}

// Does nothing if the name is already registered, so it can be called repeatedly.
void VoteUser::registerNib() {
    if (platform::UINib::exists(nibName)) {
        return;
    }
    platform::UINib::registerNib(nibName, [](platform::Object*) {
        auto view = std::make_shared<VoteUser>(platform::CGRect{0, 0, 390, 844});
        // The view starts fully transparent, so whoever presents it has to raise the alpha.
        view->setAlpha(0);
        auto backdrop = std::make_shared<platform::UIView>(platform::CGRect{0, 0, 390, 844});
        backdrop->setAccessibilityIdentifier("vote.backdrop");
        backdrop->setBackgroundColor(platform::UIColor::rgba(0, 0, 0, 0.6));
        backdrop->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        // The side margins are equal: 16 + 358 + 16 = 390. Vertically 160 + 520 = 680, which
        // leaves 164 of 844 below. Only the margins flex, so the box keeps its size on other
        // screens.
        auto container = std::make_shared<platform::UIView>(platform::CGRect{16, 160, 358, 520});
        container->setAccessibilityIdentifier("vote.container");
        container->setBackgroundColor(palette::darkGrey);
        container->layer()->setCornerRadius(12);
        container->layer()->setMasksToBounds(true);
        container->setAutoresizingMask(platform::flexibleTopMargin | platform::flexibleBottomMargin |
                                       platform::flexibleLeftMargin | platform::flexibleRightMargin);
        // The backdrop goes in first so that it lies under the container and receives only the
        // taps outside it.
        view->addSubview(backdrop);
        view->addSubview(container);
        view->backgroundVoteView = backdrop.get();
        view->voteView = container.get();
        return std::vector<std::shared_ptr<platform::UIView>>{view};
    });
}

} // namespace orvo
