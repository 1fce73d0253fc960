// The general web page: what it loads, the navigation policy's rows, its four script messages
// (from the service's own sites only) and its progress bar.
#include "WebPageFixture.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <gtest/gtest.h>

namespace orvo::test {
namespace {

using platform::WKNavigationActionPolicy;
using support::ScriptedAnswer;

// The service's web pages, answered from the demo service's fixtures.
class WebViewControllerTest : public ScriptedWebPageFixture {
protected:
    // The page pushed on `address`, its first load finished (when it loads one).
    std::shared_ptr<WebViewController> open(const std::string& address, bool loads = true) {
        // The page is pushed before its view loads, so the navigation controller already holds it
        // when the web view is made. Pass false for loads when the address starts no load:
        // waitForLoad wants a finished load with some html, and would otherwise run to its timeout
        // and fail the test.
        auto page = std::make_shared<WebViewController>(WebPageOpening{.urlLink = address,
                                                                       .isHiddenNav = true,
                                                                       .defaultNav = true,
                                                                       .titleNav = "Terms & Conditions",
                                                                       .typeAnalytic = TypeAnalytic::tnc});
        navigation->pushViewController(page, false);
        page->loadViewIfNeeded();
        if (loads) {
            EXPECT_TRUE(waitForLoad(*page->webView())) << address;
        }
        return page;
    }

    // Gives the path and query of the requests logged from index `from` on. A caller takes the
    // log's size before it opens a page and passes that, so requests of earlier cases stay out of
    // the comparison.
    std::vector<std::string> requestedTargets(std::size_t from) {
        std::vector<std::string> targets;
        const auto& sent = service().requests();
        for (auto request = sent.begin() + static_cast<std::ptrdiff_t>(from); request != sent.end();
             ++request) {
            // The question mark is put back only for a query that has text, so /privacy-policy
            // compares as it stands, while /faq with header=0 and platform=ios comes back as one
            // target.
            const auto parts = support::ScriptedRequest::of(*request);
            targets.push_back(parts.path + (parts.query.empty() ? "" : "?" + parts.query));
        }
        return targets;
    }
    // The FAQ page, as a page opens it.
    void scriptFaq() {
        // The address already names the platform, so the page requests it unchanged and this one
        // scripted target serves the tests that open the FAQ.
        service().get("/faq?platform=ios&header=0",
                      ScriptedAnswer::fixtureBody("web/page.html", "text/html"));
    }
};

// Opens one page per row and compares what the service was asked for with the address given, then
// checks the title and the screen name reported to analytics.
TEST_F(WebViewControllerTest, LoadsTheAddressWithThePlatformAddedOnlyToAQueryThatLacksIt) {
    struct Case {
        const char* address;
        const char* requested;
        const char* page;
    };
    // The first address has the platform and stays as it is. The second has a query without it and
    // gains &platform=ios at the end. The third has no query at all and stays bare, since the
    // platform is added to a query but does not start one.
    const Case cases[] = {
        {"/terms-&-conditions?platform=ios&header=0", "/terms-&-conditions?platform=ios&header=0",
         "web/terms.html"},
        {"/faq?header=0", "/faq?header=0&platform=ios", "web/page.html"},
        {"/privacy-policy", "/privacy-policy", "web/page.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // The answer is scripted for the address expected after the page's rewriting, not for the
        // one opened.
        service().get(c.requested, ScriptedAnswer::fixtureBody(c.page, "text/html"), 1);
        const auto before = service().requests().size();
        auto page = open(kSite + c.address);
        EXPECT_EQ(requestedTargets(before), std::vector<std::string>{c.requested});
        // The character after the slash picks the expected title: it is t only in the terms
        // address, which is answered with web/terms.html; the other two get web/page.html and its
        // title.
        EXPECT_EQ(page->webView()->title(), c.address[1] == 't' ? "Terms & Conditions" : "Orvo");
        navigation->popViewController(false);
    }
    // The screen name comes from the analytic type that open() gives to its pages, whatever the
    // address, so the last call is enough. The log must hold something before back() may be read.
    const auto& screens = platform::AnalyticsService::shared().calls("setScreenName");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back().name, "account/tnc");
}

// Covers an empty address, two schemes other than http and https, and text with no scheme. The
// pages are opened with loads set to false, because there is no load to wait for.
TEST_F(WebViewControllerTest, AnAddressThatIsNoWebAddressLoadsNothingAndShowsNoOverlay) {
    for (const char* address : {"", "javascript:alert(1)", "file:///etc/passwd", "not an address"}) {
        SCOPED_TRACE(address);
        auto page = open(address, false);
        EXPECT_TRUE(page->webView()->url().empty());
        EXPECT_EQ(page->view()->viewWithTag(88), nullptr) << "no loading overlay without a load";
        navigation->popViewController(false);
    }
    // The loop is emptied before the log is read; a request that a page had only queued would
    // otherwise go unseen.
    EXPECT_TRUE(support::drain());
    EXPECT_TRUE(service().requests().empty());
}

// The rows share one page and one navigation controller, so a row has to leave no tap and no
// presented screen behind for the next.
TEST_F(WebViewControllerTest, TheNavigationPolicyDecidesEachRow) {
    scriptFaq();
    auto page = open(kSite + "/faq?platform=ios&header=0");
    auto& application = platform::UIApplication::shared();
    // In `shared`, no value means that no share sheet appears, while an empty string means a sheet
    // with an empty text. In `openedOutside`, no value means that the application is asked to open
    // nothing.
    struct Row {
        const char* name;
        std::string url;
        bool tapped;
        WKNavigationActionPolicy decision;
        bool opensBrowser;
        std::optional<std::string> shared;
        std::optional<std::string> openedOutside;
    };
    // Taps matter for the ad-click address: the same link is allowed without one and cancelled in
    // favour of the in-app browser after one. For share links the text item decides: with Hello
    // and then World the sheet gets World, a query without text gives an empty sheet, and no query
    // gives no sheet. The store link is allowed and also opened outside under a different address;
    // the mail link is cancelled and handed over unchanged.
    const std::vector<Row> rows = {
        {"ad click without a tap",
         "https://adclick.adnetwork.example/c?x=1",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         {}},
        // The browser's own policy then opens the ad-click address outside the app.
        {"ad click after a tap",
         "https://adclick.adnetwork.example/c?x=1",
         true,
         WKNavigationActionPolicy::cancel,
         true,
         {},
         "https://adclick.adnetwork.example/c?x=1&platform=ios"},
        {"share link, last text wins",
         "whatsapp://send?text=Hello&text=World",
         false,
         WKNavigationActionPolicy::allow,
         false,
         "World",
         {}},
        {"share link without text item",
         "line://send?url=x",
         false,
         WKNavigationActionPolicy::allow,
         false,
         "",
         {}},
        {"share link without query",
         "whatsapp://send",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         {}},
        {"news portal over https",
         "https://newsportal.orvo.example/a?text=x",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         {}},
        {"twitter on another host",
         "twitter://post?text=x",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         {}},
        {"store link",
         "itms-appss://apps.store.example/any/path",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         "itms-apps://apps.store.example/app/id1493027590"},
        {"mail link",
         "mailto:help@orvo.example",
         false,
         WKNavigationActionPolicy::cancel,
         false,
         {},
         "mailto:help@orvo.example"},
        {"ordinary page", kSite + "/faq", false, WKNavigationActionPolicy::allow, false, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The log of opened addresses grows over the rows, so its size is taken first and compared
        // afterwards.
        const auto opened = application.openedURLs().size();
        if (row.tapped) {
            page->gotTap();
        }
        EXPECT_EQ(decide(*page, *page->webView(), row.url), row.decision);
        // A decision uses up the tap. Without that, the row after the tapped ad click would start
        // as tapped.
        EXPECT_FALSE(page->isTapped());
        auto presented = navigation->presentedViewController();
        // A cast of a null pointer gives null, so rows that present nothing need no branch of
        // their own. `presented` keeps the screen alive while the two plain pointers are in use.
        auto* browser = dynamic_cast<SmartWKWebViewController*>(presented.get());
        auto* sheet = dynamic_cast<platform::UIActivityViewController*>(presented.get());
        EXPECT_EQ(browser != nullptr, row.opensBrowser);
        if (browser) {
            EXPECT_TRUE(browser->opening().isHideURL);
            // The ad-click address already has a query, x=1, so the platform is joined to it with
            // an ampersand.
            EXPECT_EQ(browser->opening().url, row.url + "&platform=ios");
        }
        EXPECT_EQ(sheet != nullptr, row.shared.has_value());
        if (sheet && row.shared) {
            EXPECT_EQ(sheet->activityItems(), std::vector<std::string>{*row.shared});
        }
        if (row.openedOutside) {
            // Exactly one more entry is required, which rules out both no opening and a double one
            // before the last entry is read.
            ASSERT_EQ(application.openedURLs().size(), opened + 1);
            EXPECT_EQ(application.openedURLs().back().url, *row.openedOutside);
        } else {
            EXPECT_EQ(application.openedURLs().size(), opened);
        }
        // A screen left presented would be found again by the next row and taken for that row's
        // result.
        if (presented) {
            navigation->dismiss(false);
        }
    }
}

// The bar's hidden flag serves as the witness: handled messages set it, and dropped ones must
// leave it where it was.
TEST_F(WebViewControllerTest, ScriptMessagesFromTheServiceSitesAreHandledAndOthersDropped) {
    auto app = std::make_shared<AppDelegate>();
    // The application gets a plain pointer while this test owns the delegate, so the last line
    // clears it before `app` goes out of scope.
    platform::UIApplication::shared().setDelegate(app.get());
    app->pillarVc = std::make_shared<PillarViewController>();
    scriptFaq();
    auto page = open(kSite + "/faq?platform=ios&header=0");
    auto& controller = *page->webView()->configuration().userContentController;
    // The lists are compared in order, so a handler registered in another position fails here too.
    EXPECT_EQ(controller.handlerNames(), (std::vector<std::string>{"FennoWebInterface", "backProfile",
                                                                   "openVideoUser", "openVideoSearch"}));

    struct Case {
        const char* body;
        bool hidden;
    };
    // The bodies are JSON text: a quoted word is a string and 1 is a number. Only the exact
    // lower-case string true shows the bar; the other four hide it. The first row hides it and the
    // second shows it again, so both directions are seen, and the last leaves it hidden for the
    // checks that follow.
    for (const Case& c : {Case{"\"false\"", true}, Case{"\"true\"", false}, Case{"\"TRUE\"", true},
                          Case{"\"\"", true}, Case{"1", true}}) {
        SCOPED_TRACE(c.body);
        // postMessage gives false for a message the page takes and true for the ones it drops
        // below.
        EXPECT_FALSE(controller.postMessage("FennoWebInterface", c.body, kSite));
        EXPECT_EQ(app->pillarVc->isPillarHidden(), c.hidden);
    }
    // The body would show the bar if it were handled, and the bar is hidden at this point, so a
    // dropped message can be told from a handled one.
    EXPECT_TRUE(controller.postMessage("FennoWebInterface", "\"true\"", "https://elsewhere.example"));
    EXPECT_TRUE(controller.postMessage("FennoWebInterface", "\"true\"", kSite, false)) << "a sub-frame";
    EXPECT_TRUE(app->pillarVc->isPillarHidden()) << "neither changed the bar";

    EXPECT_FALSE(controller.postMessage("backProfile", "{}", kSite));
    // The page was pushed on top of the root, so having the first controller on top means that the
    // message popped it.
    EXPECT_EQ(navigation->topViewController(), navigation->viewControllers().front().get());
    platform::UIApplication::shared().setDelegate(nullptr);
}

// Calls the feed method directly with messages built by hand and checks how many feeds it reports,
// so no web content has to load.
TEST_F(WebViewControllerTest, VideoFeedMessagesPushOneFeedPerMatchingKeyPair) {
    auto page = open("", false);
    // What the feeds pushed ask for, refused: their answers are the feed's own tests'.
    for (const char* feed : {"/ugc-vote/api/v1/user/user-videos?length=100&page=1&user_id=42",
                             "/ugc-vote/api/v1/user/user-videos?length=100&page=1&user_id=0",
                             "/ugc-vote/api/v1/search/videos?length=100&page=0&q=dance"}) {
        service().get(feed, ScriptedAnswer::statusBlock(200, 1, "", ""));
    }
    struct Case {
        const char* body;
        int feeds;
    };
    // A feed needs index together with user_id or query. Both keys beside one index open two
    // feeds, and user_id alone opens none. The id may be text or a number, and text that is no
    // number, abc, still counts. An empty object, an array and text that does not parse give 0.
    const Case cases[] = {
        {R"({"user_id":"42","index":3})", 1},
        {R"({"user_id":"abc","index":3})", 1},
        {R"({"user_id":42,"index":3})", 1},
        {R"({"query":"dance","index":0})", 1},
        {R"({"user_id":"42","query":"dance","index":1})", 2},
        {R"({"user_id":"42"})", 0},
        {R"({})", 0},
        {R"([1,2])", 0},
        {R"(not json)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The body is a string that holds JSON, not a JSON object, so the page has to parse it.
        // The name stays openVideoUser even for the bodies with a query: the keys decide what
        // opens.
        platform::WKScriptMessage message{"openVideoUser", boost::json::string(c.body), kSite, true};
        EXPECT_EQ(page->openVideoFeed(message), c.feeds);
    }
    platform::WKScriptMessage number{"openVideoSearch", 5, kSite, true};
    EXPECT_EQ(page->openVideoFeed(number), 0) << "a body that is not text";
}

TEST_F(WebViewControllerTest, TheProgressTimerHoldsAt95PercentThenFillsAndHides) {
    WebLoadProgress progress(platform::UIColor::white());
    progress.start();
    // Steps of one and a half ticks make sure that a tick falls due in each step. Forty of them
    // cover about sixty ticks of virtual time, more than the bar needs to reach its limit, so the
    // value read next is where it holds.
    for (int tick = 0; tick < 40; ++tick) {
        loop().advance(WebLoadProgress::kTick * 1.5);
    }
    EXPECT_FLOAT_EQ(progress.view()->progress(), 0.95f);
    progress.finish();
    // The count bounds the loop: a bar that stayed visible would fail the expectation below
    // instead of hanging the test.
    for (int tick = 0; tick < 30 && !progress.view()->isHidden(); ++tick) {
        loop().advance(WebLoadProgress::kTick * 1.5);
    }
    EXPECT_TRUE(progress.view()->isHidden());
    EXPECT_FALSE(progress.isTimerRunning());
}

// A load that a newer one supersedes fails as cancelled: the bar goes on for the newer load, fills
// when it ends and hides, so it does not stay across the page. A real failure stops it.
TEST_F(WebViewControllerTest, ACancelledLoadLeavesTheBarToTheNewerOne) {
    WebLoadProgress progress(platform::UIColor::white());
    EXPECT_TRUE(progress.view()->isHidden()) << "no load yet";
    progress.start();
    // The second start stands for the newer load. The cancellation reported next belongs to the
    // first, which is why it must not stop the timer.
    progress.start();
    progress.loadFailed(kits::http::Error::make(kits::http::ErrorKind::cancelled));
    EXPECT_TRUE(progress.isTimerRunning());
    // A second of virtual time gives the timer room to hide the bar wrongly before it is checked.
    loop().advance(1);
    EXPECT_FALSE(progress.view()->isHidden());
    progress.finish();
    for (int tick = 0; tick < 30 && !progress.view()->isHidden(); ++tick) {
        loop().advance(WebLoadProgress::kTick * 1.5);
    }
    EXPECT_TRUE(progress.view()->isHidden());
    EXPECT_FALSE(progress.isTimerRunning());

    // The same object starts again after it has finished and hidden; this time the failure is a
    // lost connection, not a cancellation.
    progress.start();
    progress.loadFailed(kits::http::Error::make(kits::http::ErrorKind::networkConnectionLost, "gone"));
    EXPECT_FALSE(progress.isTimerRunning());
}

TEST_F(WebViewControllerTest, TheProgressBarFillsAfterTheLoadAndItsTimerStopsOnFailureAndOnLeaving) {
    scriptFaq();
    auto page = open(kSite + "/faq?platform=ios&header=0");
    const auto& progress = page->progress();
    // open() has waited for the load, so the bar is already told to fill and only the timer's
    // remaining ticks are left to run.
    ASSERT_TRUE(progress.isFinishLoaded());
    for (int tick = 0; tick < 30 && !progress.view()->isHidden(); ++tick) {
        loop().advance(WebLoadProgress::kTick * 1.5);
    }
    EXPECT_TRUE(progress.view()->isHidden());
    EXPECT_FALSE(progress.isTimerRunning());

    // The delegate method is called by hand with no load behind it. Nothing will report an end, so
    // the bar can be watched at its limit for as long as needed.
    page->didStartProvisionalNavigation(*page->webView());
    for (int tick = 0; tick < 40; ++tick) {
        loop().advance(WebLoadProgress::kTick * 1.5);
    }
    EXPECT_FLOAT_EQ(progress.view()->progress(), 0.95f) << "held at 95 % while loading";
    page->didFailNavigation(*page->webView(),
                            kits::http::Error::make(kits::http::ErrorKind::networkConnectionLost, "gone"));
    EXPECT_FALSE(progress.isTimerRunning()) << "a failed load stops the timer";

    // The failure above stopped the timer, so it is started again; otherwise the check after
    // leaving would pass without proving anything.
    page->didStartProvisionalNavigation(*page->webView());
    EXPECT_TRUE(progress.isTimerRunning());
    // `page` still holds the controller after the pop, so the progress reference stays valid for
    // the last check, and the timer stops because the page left the stack, not because it was
    // destroyed.
    navigation->popViewController(false);
    EXPECT_FALSE(progress.isTimerRunning()) << "leaving stops the timer";
}

} // namespace
} // namespace orvo::test
