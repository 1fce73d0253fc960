// The news page and its twin, the partner music page: the address built from the tokens (and the
// token fetched first), the navigation policy's rows, the pushed news address, what leaving
// clears, and the rebuilt partner address after sign-in.
#include "WebPageFixture.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UI/Trending/LibraryTempViewController.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/web/HTTPCookieStorage.hpp"
#include "platform/web/SFSafariViewController.hpp"

#include "platform/foundation/URL.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace orvo::test {
namespace {

using platform::WKNavigationActionPolicy;

constexpr const char* kNewsBody = "web/news.html";
constexpr const char* kPartnerBody = "web/partner-music.html";

// The news site and the partner's page, answered by the demo service's web page bodies.
class NewsWebPageTest : public ScriptedWebPageFixture {
protected:
    void SetUp() override {
        ScriptedWebPageFixture::SetUp();
        app = std::make_shared<AppDelegate>();
        app->pillarVc = std::make_shared<PillarViewController>();
        // The application is given a plain pointer, so the fixture's own shared pointer has to
        // keep the delegate alive until TearDown.
        platform::UIApplication::shared().setDelegate(app.get());
        // Answers are scripted for exact addresses. This one has the news token "n1" and an empty
        // core token, so the tests that use it store "n1" before they push the page.
        scriptPage(NewsWebPage::newsHomeAddress("n1", ""), kNewsBody);
        scriptPage(newsWebBase() + "/search_v2?platform=ios&q=storm", kNewsBody);
        scriptPage(partnerPageUrl() + "?platform=ios&token=", kPartnerBody);
        // The address the partner page is expected to rebuild once "new token" is stored, with the
        // space percent-encoded.
        scriptPage(partnerPageUrl() + "?platform=ios&token=new%20token", kPartnerBody);
    }
    // The page at `address` answered by the demo service's web page body `body`.
    void scriptPage(const std::string& address, const char* body) {
        kits::http::Request request;
        request.url = address;
        auto page = support::ScriptedRequest::of(request);
        service().script(std::move(page), support::ScriptedAnswer::fixtureBody(body, "text/html"));
    }
    void TearDown() override {
        // The delegate is unset before it is released, so the application is not left with a
        // dangling pointer.
        platform::UIApplication::shared().setDelegate(nullptr);
        app.reset();
        ScriptedWebPageFixture::TearDown();
    }

    std::shared_ptr<TrendingWebViewController> pushNews() {
        auto page = std::make_shared<TrendingWebViewController>();
        // The flags are set before the push, since loading the view is what starts the page's
        // first load.
        page->isTrending = true;
        page->isHiddenNav = true;
        navigation->pushViewController(page, false);
        // Makes the view load at once, without relying on the navigation controller to display it.
        page->loadViewIfNeeded();
        return page;
    }

    std::shared_ptr<AppDelegate> app;
};

TEST_F(NewsWebPageTest, WithoutANewsTokenTheTokenComesFirstThenTheHomeWithBothTokensEncoded) {
    // The characters +, / and = are the ones a query has to escape. They appear as %2B, %2F and
    // %3D in the page's address but stay as they are in the JSON body of the token request.
    Defaults::set(DefaultsKeys::token, std::string("core+tok/en="));
    const std::string expected = newsWebBase() +
                                 "?platform=ios&header=0&token=demo-news-token&idfa=" + currentDeviceId() +
                                 "&core_token=core%2Btok%2Fen%3D";
    service().post("/news/api/v1/token",
                   R"({"device_id":")" + currentDeviceId() +
                       R"(","hostToken":"core+tok/en=","merchantName":"Orvo+","platform":"ios"})",
                   support::ScriptedAnswer::fixtureRoute("news.routes.json", "POST", "/news/api/v1/token"),
                   1);
    scriptPage(expected, kNewsBody);
    auto page = pushNews();
    // The page first has to fetch its token, so there may be no load to wait for yet. The test
    // waits until the web view has the news address and only then for that load to finish.
    ASSERT_TRUE(loop().runUntil([&] { return page->webView->url().find("/news?") != std::string::npos; },
                                support::kWaitTimeoutSeconds));
    ASSERT_TRUE(waitForLoad(*page->webView));
    // The fetched token is also stored, so it is available under the same key the other tests fill
    // in beforehand.
    EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "demo-news-token");
    EXPECT_EQ(page->urlLink, expected);
    EXPECT_EQ(page->webView->url(), expected);
    const auto asked = service().requestsTo("POST", "/news/api/v1/token");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(boost::json::parse(asked[0].body).as_object().at("hostToken"), "core+tok/en=");
}

TEST_F(NewsWebPageTest, TheNavigationPolicyDecidesEachRow) {
    // A stored token lets the page load its home directly, so the policy is tried on a page that
    // has finished loading.
    Defaults::set(DefaultsKeys::tokenNews, std::string("n1"));
    auto page = pushNews();
    ASSERT_TRUE(waitForLoad(*page->webView));
    auto& application = platform::UIApplication::shared();
    auto& pillar = *app->pillarVc;
    struct Row {
        const char* name;
        std::string url;
        bool tapped;
        WKNavigationActionPolicy decision;
        bool safari;
        // The item expected on the share sheet; no value means that no sheet may appear.
        std::optional<std::string> shared;
        bool openedOutside;
        // No value means the navigation must leave the pillar as it was, which differs from false,
        // where it must be shown.
        std::optional<bool> pillarHidden;
    };
    const std::string news = newsWebBase();
    // The decision and the side effect are separate columns because they vary independently: the
    // store address is allowed and also opened outside, while mail is opened outside and
    // cancelled. The ad rows show that a tap turns an allowed load into a cancelled one with the
    // in-app browser. The two article rows show that page=home brings the pillar back.
    const std::vector<Row> rows = {
        {"in-app browser query",
         news + "/a?open_in_apps_browser=true",
         false,
         WKNavigationActionPolicy::cancel,
         true,
         {},
         false,
         {}},
        {"ad host without a tap",
         "https://downloads.example/x",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         false,
         {}},
        {"ad host after a tap",
         "https://adservice.adnetwork.example/x",
         true,
         WKNavigationActionPolicy::cancel,
         true,
         {},
         false,
         {}},
        {"store",
         "https://apps.store.example/app/1",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         true,
         {}},
        {"share link",
         "whatsapp://send?text=Read+this",
         false,
         WKNavigationActionPolicy::allow,
         false,
         "Read+this",
         false,
         {}},
        {"share link without items",
         "whatsapp://send",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         false,
         {}},
        {"search on the news home",
         news + "?section=search&platform=null",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         false,
         true},
        {"an article",
         news + "/article/1?x=1",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         false,
         true},
        {"an article back home",
         news + "/article/1?page=home",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         false,
         false},
        {"mail", "mailto:news@orvo.example", false, WKNavigationActionPolicy::cancel, false, {}, true, {}},
        {"javascript address",
         "javascript:alert(1)",
         false,
         WKNavigationActionPolicy::allow,
         false,
         {},
         false,
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Opened addresses pile up over the rows, so each row compares with the count taken just
        // before it.
        const auto opened = application.openedURLs().size();
        // Starts the pillar in the opposite state to the expected one, so a row cannot pass by
        // doing nothing. Where hidden is expected it starts shown; a row with no expectation
        // starts hidden and must stay so.
        pillar.setPillarHidden(!row.pillarHidden.value_or(false));
        const bool before = pillar.isPillarHidden();
        page->isTapped = row.tapped;
        EXPECT_EQ(decide(*page, *page->webView, row.url), row.decision);
        auto presented = navigation->presentedViewController();
        // With nothing presented the pointer is null, and a dynamic_cast of null gives null, so
        // both type checks read as false.
        EXPECT_EQ(dynamic_cast<platform::SFSafariViewController*>(presented.get()) != nullptr, row.safari);
        auto* sheet = dynamic_cast<platform::UIActivityViewController*>(presented.get());
        EXPECT_EQ(sheet != nullptr, row.shared.has_value());
        if (sheet && row.shared) {
            // The plus sign from the link is kept as it is and not turned into a space.
            EXPECT_EQ(sheet->activityItems(), std::vector<std::string>{*row.shared});
        }
        EXPECT_EQ(application.openedURLs().size(), opened + (row.openedOutside ? 1 : 0));
        EXPECT_EQ(pillar.isPillarHidden(), row.pillarHidden.value_or(before));
        if (presented) {
            // Without this the next row would find the previous row's browser or sheet still
            // presented.
            navigation->dismiss(false);
        }
    }
}

TEST_F(NewsWebPageTest, APushedAddressWaitsForTheLoadThenLoadsOneSecondLater) {
    Defaults::set(DefaultsKeys::tokenNews, std::string("n1"));
    auto page = pushNews();
    ASSERT_TRUE(waitForLoad(*page->webView));
    auto& center = platform::NotificationCenter::defaultCenter();
    const std::string pushed = newsWebBase() + "/search_v2?platform=ios&q=storm";
    center.post("detailPushNotifNews", platform::UserInfo{{"url", pushed}});
    EXPECT_EQ(page->urlPushNotif, pushed);
    EXPECT_TRUE(page->isPushNotifAlreadyLoaded) << "not armed: only remembered";

    // This notification arms the page. The same address is then posted again, and this time it
    // leads to a load after the delay.
    center.post("pushNotifAlreadyLoaded");
    center.post("detailPushNotifNews", platform::UserInfo{{"url", pushed}});
    EXPECT_TRUE(page->isPushNotifAlreadyLoaded);
    EXPECT_NE(page->webView->url(), pushed);
    // The two advances straddle the delay: 0.1 seconds short of it nothing has loaded, and 0.2
    // seconds later it is 0.1 past. The load still needs its network answer, hence the wait that
    // follows.
    loop().advance(NewsWebPage::kPushedAddressDelay - 0.1);
    EXPECT_NE(page->webView->url(), pushed) << "not before a second has passed";
    loop().advance(0.2);
    ASSERT_TRUE(
        loop().runUntil([&] { return page->webView->url() == pushed; }, support::kWaitTimeoutSeconds));
}

// The load-progress bar goes once the page has loaded, also when the page comes back (its news
// page loads again over the blank one it left) and one load replaces another.
TEST_F(NewsWebPageTest, TheProgressBarHidesAfterEachLoad) {
    Defaults::set(DefaultsKeys::tokenNews, std::string("n1"));
    auto page = pushNews();
    const auto& bar = page->progress.view();
    // The load's answer comes over the network; the bar's ticks follow the virtual clock.
    auto loadsAndHides = [&] {
        // Requires a visible bar as well as a finished load, so a bar still hidden from an earlier
        // load is not taken for success.
        if (!loop().runUntil([&] { return !bar->isHidden() && page->progress.isFinishLoaded(); },
                             support::kWaitTimeoutSeconds)) {
            return false;
        }
        // Each step is one and a half ticks long, so at least one tick falls due in it. The limit
        // of 60 steps ends the loop if the bar never hides.
        for (int tick = 0; tick < 60 && !bar->isHidden(); ++tick) {
            loop().advance(WebLoadProgress::kTick * 1.5);
        }
        return bar->isHidden();
    };
    EXPECT_TRUE(loadsAndHides());
    const std::string shown = page->webView->url();
    page->loadURL(shown);
    // Asked for again before the first load can finish, so the bar has to survive the cancelled
    // load and hide only after the second.
    page->loadURL(shown);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(loadsAndHides()) << "the first of the two loads was cancelled by the second";
}

TEST_F(NewsWebPageTest, LeavingClearsOnlyTheNewsSiteDataAndResetsTheAddress) {
    Defaults::set(DefaultsKeys::tokenNews, std::string("n1"));
    auto& cookies = platform::HTTPCookieStorage::shared();
    // The cookie storage is shared by the whole process, so it is emptied here and again at the
    // end to keep tests from affecting each other.
    cookies.removeAllCookies();
    const auto newsHost = platform::URL::parse(newsWebBase())->host();
    cookies.setCookie({"session", "s", newsHost});
    // A cookie for another host, there to show that leaving removes the news site's cookies and
    // nothing more.
    cookies.setCookie({"other", "o", "api.dev.orvo.example"});
    auto page = pushNews();
    ASSERT_TRUE(waitForLoad(*page->webView));
    // Moves the address away from the home first; otherwise the check that leaving resets it would
    // pass without any reset.
    page->urlLink = kSite + "/faq";
    // Popping the page is what counts as leaving. The web view goes blank, the progress timer
    // stops and the address returns to the news home.
    navigation->popViewController(false);
    EXPECT_TRUE(cookies.cookiesForHost(newsHost).empty());
    EXPECT_EQ(cookies.cookiesForHost("api.dev.orvo.example").size(), 1u);
    EXPECT_EQ(page->webView->url(), "about:blank");
    EXPECT_EQ(page->urlLink, NewsWebPage::newsHomeAddress("n1", ""));
    EXPECT_FALSE(page->progress.isTimerRunning());
    cookies.removeAllCookies();
}

TEST_F(NewsWebPageTest, ThePartnerPageListensOnlyToShareAndRebuildsItsAddressAfterSignIn) {
    Defaults::set(DefaultsKeys::tokenNews, std::string("n1"));
    auto page = std::make_shared<LibraryTempViewController>();
    page->isHiddenNav = true;
    // The address is set before the view loads and has an empty token, matching the first partner
    // page scripted in SetUp.
    page->urlLink = partnerPageUrl() + "?platform=ios&token=";
    navigation->pushViewController(page, false);
    page->loadViewIfNeeded();
    ASSERT_TRUE(waitForLoad(*page->webView));
    auto& controller = *page->webView->configuration().userContentController;
    EXPECT_EQ(controller.handlerNames(), std::vector<std::string>{"shareButtonIOS"});
    // Messages are posted with the origin of the loaded page, as if its own script had sent them.
    const std::string origin = platform::webOrigin(page->webView->url());
    // The call gives false here although the link is opened, and false again for the refused one
    // below, so the list of opened addresses is what tells the two apart.
    EXPECT_FALSE(
        controller.postMessage("shareButtonIOS", R"({"param":"https://www.orvo.example/song"})", origin));
    EXPECT_EQ(platform::UIApplication::shared().openedURLs().back().url, "https://www.orvo.example/song");
    // The literal uses the delimiter j because its content includes a closing parenthesis followed
    // by a quote, which would end a plain raw string too early.
    EXPECT_FALSE(controller.postMessage("shareButtonIOS", R"j({"param":"javascript:alert(1)"})j", origin));
    // The count stays at one, so the javascript address was not opened.
    EXPECT_EQ(platform::UIApplication::shared().openedURLs().size(), 1u);

    // The token has to be stored before the notification is posted, because the page builds its
    // new address from the stored value while handling it.
    Defaults::set(DefaultsKeys::token, std::string("new token"));
    platform::NotificationCenter::defaultCenter().post("updatePageToHomeAfterLogin");
    EXPECT_EQ(page->urlLink, partnerPageUrl() + "?platform=ios&token=new%20token");
    ASSERT_TRUE(waitForLoad(*page->webView));
    EXPECT_EQ(page->webView->url(), page->urlLink);
}

} // namespace
} // namespace orvo::test
