// The vote pop-up: the page it loads, what the page may tell it, and how it closes.
#include "Classes/UGC/TalentVideo/VoteAddress.hpp"
#include "Classes/UGC/TalentVideo/VoteUserView.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// The page's messages are obeyed when they come from this origin; the tests post from it and from
// elsewhere.
const std::string kSite = "https://shortvideo-web.dev.orvo.example";

class VoteFeedDouble : public VoteDelegate {
public:
    int moreVotes = 0;
    void moreVotesRequested() override { ++moreVotes; }
};

class VoteUserTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        support::resetUIKit();
        window = std::make_shared<platform::UIWindow>();
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        // The window is released before the UIKit reset and the base fixture goes last, the
        // reverse of SetUp(), so that no view of this test is carried into the next.
        window.reset();
        support::resetUIKit();
        AppServiceFixture::TearDown();
    }

    // Shows the pop-up for `address` and waits until its page has loaded (when it loads one).
    std::shared_ptr<VoteUser> show(const std::string& address) {
        auto popUp = VoteUserView::make();
        popUp->delegate = &feed;
        // The content view is held by a shared pointer and returned, so a test can still ask for
        // its superview after the local pop-up pointer is gone.
        std::shared_ptr<VoteUser> view = popUp->contentView;
        popUp->show(address);
        loop().runUntil([&] { return view->superview() != nullptr; }, support::kWaitTimeoutSeconds);
        // An address that is not accepted leaves no web view in the pop-up, and waiting for its
        // page would only run into the timeout.
        if (view->webView && view->webView->superview()) {
            // Not loading is also true before a load has begun, so the wait asks for some HTML as
            // well.
            loop().runUntil([&] { return !view->webView->isLoading() && !view->webView->html().empty(); },
                            support::kWaitTimeoutSeconds);
        }
        return view;
    }

    bool isShown(const std::shared_ptr<VoteUser>& view) {
        // Queued work is run first, since closing may not take the view out at once.
        drain();
        return view->superview() != nullptr;
    }

    std::vector<std::string> loggedEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
            names.push_back(call.name);
        }
        return names;
    }

    std::shared_ptr<platform::UIWindow> window;
    VoteFeedDouble feed;
};

TEST_F(VoteUserTest, LoadsTheVotePageWithItsViewportAndHandlers) {
    // The token holds "+" and "&", which have a meaning of their own in a query string; the
    // request below must still give it back as "a+b&c".
    const auto vote = VoteAddress::make(500, 7, 77, 900, "a+b&c");
    auto view = show(vote.address);
    ASSERT_TRUE(view->webView);
    EXPECT_EQ(view->webView->superview(), view->voteView.get());
    EXPECT_EQ(view->webView->title(), "Vote");
    const auto& controller = *view->webView->configuration().userContentController;
    EXPECT_EQ(controller.handlerNames(), (std::vector<std::string>{"closeWindowHandler", "getMoreVote"}));
    ASSERT_EQ(controller.userScripts().size(), 1u);
    EXPECT_EQ(controller.userScripts()[0].source,
              "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = "
              "'width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no';var head = "
              "document.getElementsByTagName('head')[0];head.appendChild(meta);");
    // The script appends to the document's head, so it runs once the document has been built.
    EXPECT_EQ(controller.userScripts()[0].injectionTime, platform::WKUserScriptInjectionTime::atDocumentEnd);
    EXPECT_TRUE(controller.userScripts()[0].forMainFrameOnly);
    const auto requests = demo().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().path, "/vote");
    EXPECT_EQ(requests.back().queryValue("token"), "a+b&c");
    EXPECT_DOUBLE_EQ(view->alpha(), 1);
    view->dismissPopUp();
    EXPECT_FALSE(isShown(view));
}

TEST_F(VoteUserTest, ThePageClosesItOrAsksForMoreVotes) {
    const std::string address = VoteAddress::make(500, 7, 77, 900, "t").address;
    {
        auto view = show(address);
        auto& controller = *view->webView->configuration().userContentController;
        // A wrong origin or a subframe leaves the pop-up in place and postMessage() answers true;
        // the accepted message closes it and answers false.
        EXPECT_TRUE(controller.postMessage("closeWindowHandler", "\"\"", "https://elsewhere.example"));
        EXPECT_TRUE(controller.postMessage("closeWindowHandler", "\"\"", kSite, false)) << "a subframe";
        EXPECT_TRUE(isShown(view));
        EXPECT_FALSE(controller.postMessage("closeWindowHandler", "\"\"", kSite));
        EXPECT_FALSE(isShown(view));
        EXPECT_EQ(loggedEvents(), std::vector<std::string>{"zap_vote_finnished_clicked"});
        EXPECT_EQ(feed.moreVotes, 0);
    }
    {
        auto view = show(address);
        // Asking for more votes closes the pop-up too, and tells the delegate exactly once.
        EXPECT_FALSE(
            view->webView->configuration().userContentController->postMessage("getMoreVote", "{}", kSite));
        EXPECT_FALSE(isShown(view));
        EXPECT_EQ(feed.moreVotes, 1);
    }
    {
        // The close event from the first block is still recorded, so the log is cleared before the
        // whole list is compared again.
        platform::AnalyticsService::shared().reset();
        auto view = show(address);
        auto* backdrop = view->backgroundVoteView.get();
        ASSERT_TRUE(backdrop);
        auto tap =
            std::dynamic_pointer_cast<platform::UITapGestureRecognizer>(backdrop->gestureRecognizers().at(0));
        ASSERT_TRUE(tap);
        tap->simulateTap();
        EXPECT_FALSE(isShown(view));
        EXPECT_EQ(loggedEvents(), std::vector<std::string>{"zap_vote_closed_clicked"});
    }
}

TEST_F(VoteUserTest, NothingOffTheShortVideoSiteLoads) {
    const std::vector<std::string> addresses = {
        "http://shortvideo-web.dev.orvo.example/vote?token=t", // not HTTPS
        "https://www.orvo.example/vote?token=t",               // another host
        "not an address",
    };
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        // Requests are cleared first so that the count covers only this address. The pop-up itself
        // still comes up, empty, and can be dismissed.
        demo().clearRequests();
        auto view = show(address);
        EXPECT_FALSE(view->webView && view->webView->superview()) << "an empty pop-up";
        EXPECT_EQ(demo().requestCount(), 0u);
        EXPECT_TRUE(isShown(view));
        view->dismissPopUp();
        EXPECT_FALSE(isShown(view));
    }

    // A link in the page that leads off the site is not followed.
    auto view = show(VoteAddress::make(1, 2, 3, 4, "t").address);
    // Cleared after the vote page has loaded, so that a count of zero speaks for the link alone.
    demo().clearRequests();
    view->webView->followLink("https://www.orvo.example/elsewhere");
    drain();
    EXPECT_EQ(demo().requestCount(), 0u);
    view->dismissPopUp();
    EXPECT_FALSE(isShown(view));
}

} // namespace
} // namespace orvo
