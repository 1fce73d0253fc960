/*
 * Hosts a web page and a thin upload strip above the native video feed. loadView builds the views,
 * then viewDidLoad asks the presenter for the page and subscribes to upload notifications; the
 * presenter answers through drawPage. Script messages from the page become feed requests to the
 * presenter, while upload notifications drive the strip. The strip's height tells whether it is
 * open, and animationRunning blocks a second toggle while one is in progress.
 */
#include "Classes/UGC/TalentSearchWeb/SearchTalentViewController.hpp"

#include "App/Routing/VideoFeedMessage.hpp"
#include "App/Upload/UploadService.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentPresenter.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/ShortVideoWebPage.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

#include <cstdio>

namespace orvo {

SearchTalentViewController::SearchTalentViewController() : UIViewController("SearchTalentViewController") {
    registerPlainScreenNib(nibName());
}

void SearchTalentViewController::loadView() {
    UIViewController::loadView();
    auto layout = makeShortVideoWebLayout(*view(), "searchWeb");
    viewSearch = layout.container;
    progressUploadView = layout.strip;
    progressUploadLabel = layout.stripLabel;
    // The names registered here have to match those checked in didReceiveScriptMessage; a new
    // message needs both places.
    webView = makeShortVideoWebView(*viewSearch, this, {"openVideoUser", "openVideoSearch"});
    webView->setAccessibilityIdentifier("searchWeb.page");
    webView->setNavigationDelegate(this);
    lockZoom(*webView);
    // The pull handler belongs to the web view, which this controller owns, so a strong reference
    // here would form a cycle.
    platform::WeakRef<SearchTalentViewController> self = this;
    addPullToRefresh(*webView, [self] {
        if (auto* page = self.get(); page != nullptr && page->presenter) {
            page->presenter->reloadPulled();
        }
    });
}

void SearchTalentViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (presenter && !presenter->loadPage()) {
        return; // a page address that forms no URL leaves the page blank, without the strip
    }
    platform::WeakRef<SearchTalentViewController> self = this;
    // Binds a notification name to a member function. The block holds the controller weakly, so a
    // notification that arrives after it has gone does nothing.
    auto observe = [this, self](const char* name,
                                void (SearchTalentViewController::*handler)(const platform::Notification&)) {
        observers_.push_back(platform::NotificationCenter::defaultCenter().addObserver(
            name, [self, handler](const platform::Notification& notification) {
                if (auto* page = self.get()) {
                    (page->*handler)(notification);
                }
            }));
    };
    observe(UploadService::kUploadFailure, &SearchTalentViewController::tusError);
    observe(UploadService::kUploadProgress, &SearchTalentViewController::tusProgress);
    observe(UploadService::kUploadResult, &SearchTalentViewController::tusResult);
}

void SearchTalentViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void SearchTalentViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        // The bar stays hidden on leaving too, so a following screen that wants it has to show it
        // itself.
        navigation->setNavigationBarHidden(true, animated);
    }
}

void SearchTalentViewController::drawPage(const WebPageState& page) {
    drawLoad(webView.get(), page);
}

bool SearchTalentViewController::isStripOpen() const {
    // False before loadView has made the strip, and at height 0.
    return progressUploadView && progressUploadView->frame().size.height > 0;
}

void SearchTalentViewController::animateUploadBanner(bool hide) {
    // Set before the animation starts and cleared only in its completion, so expandView ignores
    // calls for the whole second between.
    animationRunning = true;
    platform::WeakRef<SearchTalentViewController> self = this;
    platform::UIView::animate(
        1.0,
        [self, hide] {
            if (auto* page = self.get()) {
                auto frame = page->progressUploadView->frame();
                frame.size.height = hide ? 0 : kShortVideoStripHeight;
                page->progressUploadView->setFrame(frame);
            }
        },
        [self](bool) {
            if (auto* page = self.get()) {
                page->animationRunning = false;
                // Clears the label after opening as well as closing, so a text set during the
                // animation lasts only until it ends; the next progress notification fills it
                // again.
                page->progressUploadLabel->setText("");
            }
        });
}

// A toggle, not a plain open: at height 0 it opens the strip to kShortVideoStripHeight, at any
// greater height it closes it. During an animation the call is dropped, not queued.
void SearchTalentViewController::expandView() {
    if (!animationRunning) {
        animateUploadBanner(isStripOpen());
    }
}

void SearchTalentViewController::tusProgress(const platform::Notification& notification) {
    // Missing user info and a missing "progress" number both end up as no value, and the
    // notification is ignored.
    const auto progress = notification.userInfo ? notification.userInfo->integer("progress") : std::nullopt;
    if (!progress) {
        return;
    }
    // Only the first progress opens the strip; another expandView call would close it again. Later
    // ones change just the text, so 42 shows "42% Progress Uploading".
    if (!isViewVisible) {
        expandView();
        isViewVisible = true;
    }
    progressUploadLabel->setText(std::to_string(*progress) + "% Progress Uploading");
}

void SearchTalentViewController::tusResult(const platform::Notification&) {
    // With the strip open and at rest, this starts closing it; the success text set next stays
    // until the completion clears it.
    expandView();
    progressUploadLabel->setText("Upload Success");
}

void SearchTalentViewController::tusError(const platform::Notification&) {
    progressUploadLabel->setText("Upload Failed");
}

void SearchTalentViewController::didReceiveScriptMessage(platform::WKUserContentController&,
                                                         const platform::WKScriptMessage& message) {
    std::printf("message.name == %s\n", message.name.c_str());
    if (message.name != "openVideoUser" && message.name != "openVideoSearch") {
        return;
    }
    // One message may yield several requests, opened in order; an empty list opens nothing.
    for (const auto& request : videoFeedRequests(message)) {
        if (presenter) {
            presenter->openVideoFeed(request.videoID, request.index, request.videoType);
        }
    }
}

// Null without a presenter. The pointer is borrowed: the shared presenter member keeps ownership.
WebPageLoadListener* SearchTalentViewController::loadListener() {
    return presenter.get();
}

void SearchTalentViewController::decidePolicyForNavigationAction(platform::WKWebView&,
                                                                 const platform::WKNavigationAction& action,
                                                                 DecisionHandler decisionHandler) {
    std::printf("navigation %s type = %d\n", kits::http::maskAddress(action.url).c_str(),
                static_cast<int>(action.navigationType));
    // WebKit requires the handler to be called once for each action, so both outcomes go through
    // this single call.
    decisionHandler(isShortVideoSiteAddress(action.url) ? platform::WKNavigationActionPolicy::allow
                                                        : platform::WKNavigationActionPolicy::cancel);
}

} // namespace orvo
