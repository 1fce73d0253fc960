// The radio page: what it loads, the site's messages (from its own HTTPS origin only), the play
// list handed to the mini bar, the navigation policy's rows and the share sheet.
#include "../web/WebPageFixture.hpp"
#include "RadioFixture.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UI/Radio/FennoSharePolicy.hpp"
#include "Classes/UI/Radio/FennoWebViewController.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewController.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace orvo::test {
namespace {

using platform::WKNavigationActionPolicy;

class FennoPageTest : public WebPageFixture {
protected:
    // The page reaches the pillar bar through the application's delegate, so both must be in place
    // before a page opens. The application is given a plain pointer, and `app` is what keeps the
    // delegate alive.
    void SetUp() override {
        WebPageFixture::SetUp();
        app = std::make_shared<AppDelegate>();
        platform::UIApplication::shared().setDelegate(app.get());
        app->pillarVc = std::make_shared<PillarViewController>();
    }
    // The page is released first, while the delegate and its pillar bar still exist, since a
    // closing page may still reach for them.
    void TearDown() override {
        page.reset();
        app.reset();
        WebPageFixture::TearDown();
    }

    // Pushes the page, forces its view to load and waits for the first load to finish, so that the
    // message handlers are in place and the first request has been logged when a test goes on.
    std::shared_ptr<FennoWebViewController> open() {
        page = std::make_shared<FennoWebViewController>(
            WebPageOpening{.urlLink = radioWebBase(), .isHiddenNav = true});
        navigation->pushViewController(page, false);
        page->loadViewIfNeeded();
        EXPECT_TRUE(waitForLoad(*page->webView));
        return page;
    }

    // A message from the radio site's main frame; false when the page's bridge dropped it.
    bool post(const std::string& name, const std::string& bodyJSON, const std::string& origin = radioOrigin(),
              bool mainFrame = true) {
        // The result of postMessage converts to true when the message was dropped, hence the
        // negation.
        return !page->webView->configuration().userContentController->postMessage(name, bodyJSON, origin,
                                                                                  mainFrame);
    }

    // Always https and the bare host of the radio address. The origin test relies on this when it
    // changes only the scheme.
    static std::string radioOrigin() { return "https://" + platform::URL::parse(radioWebBase())->host(); }

    // One player shared by the whole process, so the tests read the play list here and not from
    // the page.
    RadioAvPlayerManager& manager() { return RadioAvPlayerManager::shared(); }

    std::shared_ptr<AppDelegate> app;
    std::shared_ptr<FennoWebViewController> page;
};

TEST_F(FennoPageTest, LoadsTheSiteWithTheAppsItemsOnceAgainAfterThePlayerClosed) {
    open();
    ASSERT_EQ(demo().requests().size(), 1U);
    EXPECT_EQ(demo().requests()[0].path, "/");
    // The app adds both items to the address itself; the page was opened with the plain base
    // address.
    EXPECT_EQ(demo().requests()[0].query, "platform=ios&player=native");

    // Closing the player sets isBackFromPlayer. The next call to loadRadioPage clears the flag and
    // loads nothing, so the site keeps its place when the user returns.
    page->radioPlayerDidFinish();
    demo().clearRequests();
    page->loadRadioPage(radioWebBase() + "/search"); // skipped once after the player closed
    EXPECT_FALSE(page->isBackFromPlayer);
    page->loadRadioPage("not an address");
    page->loadRadioPage(radioWebBase() + "/search?q=jazz%20fm");
    ASSERT_TRUE(runUntilRequests(1));
    // The wait above ends at the first request. Draining afterwards would show any late one, so
    // the count of 1 proves that neither the skipped call nor the malformed address sent anything.
    drain();
    ASSERT_EQ(demo().requests().size(), 1U);
    EXPECT_EQ(demo().requests()[0].path, "/search");
    // The address keeps its own query first and in its encoded form, with %20 left as it is, and
    // the app's two items follow.
    EXPECT_EQ(demo().requests()[0].query, "q=jazz%20fm&platform=ios&player=native");
}

TEST_F(FennoPageTest, TheSitesBodiesDriveThePillarBarAndTheMiniBar) {
    open();
    EXPECT_EQ(page->webView->configuration().userContentController->handlerNames(),
              (std::vector<std::string>{"FennoWebInterface", "backProfile"}));
    EXPECT_FALSE(page->isMiniPlayerShown());

    struct Case {
        const char* body;
        bool pillarHidden;
        bool miniShown;
    };
    // The rows build on each other, so their order matters. The number 12 is not text and leaves
    // the pillar bar hidden by the row before it. The words are matched by exact case: "TRUE" is
    // neither of the two, so it is taken for a play list and opens the mini bar although nothing
    // in it decodes.
    for (const Case& c :
         {Case{"\"false\"", true, false}, Case{"12", true, false}, Case{"\"true\"", false, false},
          Case{"\"TRUE\"", false, true}, Case{"\"{\\\"id\\\":1}\"", false, true}}) {
        ASSERT_TRUE(post("FennoWebInterface", c.body)) << c.body;
        EXPECT_EQ(app->pillarVc->isPillarHidden(), c.pillarHidden) << c.body;
        EXPECT_EQ(page->isMiniPlayerShown(), c.miniShown) << c.body;
    }
    // Only the two exact words are remembered, so the last two rows have not replaced "true".
    EXPECT_EQ(page->messageBody, "true");
    // Nothing decoded, so nothing plays and the bar says so.
    EXPECT_TRUE(manager().listRadio.empty());
    auto alert =
        std::dynamic_pointer_cast<platform::UIAlertController>(navigation->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Failed get data playing podcast");

    // "false" survives leaving and coming back.
    post("FennoWebInterface", "\"false\"");
    page->viewWillDisappear(false);
    // Shows the bar by hand, as another screen might, so that the page has to hide it again from
    // its remembered "false" when it comes back.
    app->pillarVc->setPillarHidden(false);
    page->viewWillAppear(false);
    EXPECT_TRUE(app->pillarVc->isPillarHidden());
}

TEST_F(FennoPageTest, AnotherOriginOrASubframeChangesNothing) {
    open();
    // The list travels as text inside a JSON string, so its quotes are escaped once for JSON and
    // once more for C++. Its item is flagged to play first, so a message that got through would be
    // noticed.
    const std::string list = "\"[{\\\"id\\\":1,\\\"audioURL\\\":\\\"" + radioEpisodeStream(2) +
                             "\\\",\\\"isPlayingFirst\\\":true}]\"";
    EXPECT_FALSE(post("FennoWebInterface", "\"false\"", "https://elsewhere.example"));
    // The right host over http is still a different origin. The next line has the right origin but
    // comes from a subframe, which is refused as well.
    EXPECT_FALSE(post("FennoWebInterface", list, "http://" + platform::URL::parse(radioWebBase())->host()));
    EXPECT_FALSE(post("FennoWebInterface", list, radioOrigin(), false));
    EXPECT_FALSE(post("backProfile", "{}", "https://elsewhere.example"));
    EXPECT_FALSE(app->pillarVc->isPillarHidden());
    EXPECT_TRUE(manager().listRadio.empty());
    EXPECT_FALSE(page->isMiniPlayerShown());
    // An accepted backProfile could have left the page, so the page still being on top shows that
    // it was ignored.
    EXPECT_EQ(navigation->topViewController(), page.get());
}

TEST_F(FennoPageTest, APlayListStartsItsFlaggedItemInTheBar) {
    open();
    const std::string list = "[{\"id\":1,\"audioURL\":\"" + radioEpisodeStream(2, "a") +
                             "\",\"title\":\"A\"}," + "{\"id\":2,\"audioURL\":\"" +
                             radioEpisodeStream(2, "b") + "\",\"title\":\"B\",\"isPlayingFirst\":true}]";
    // Turning the list into a JSON string value and serializing that adds the outer quotes and the
    // escapes, since the site sends its list as text and not as an array.
    ASSERT_TRUE(post("FennoWebInterface", boost::json::serialize(boost::json::value(list))));
    EXPECT_TRUE(page->isMiniPlayerShown());
    EXPECT_EQ(page->miniPlayerView->frame().size.height, FennoWebViewController::kMiniPlayerHeight);
    ASSERT_EQ(manager().listRadio.size(), 2U);
    ASSERT_TRUE(manager().currentPlayModel);
    // The second item starts because it has the flag; without regard to it, the list's order would
    // have given id 1.
    EXPECT_EQ(manager().currentPlayModel->audioId, 2);
    EXPECT_EQ(page->miniPlayer->playerTitleLabel->text(), "B");

    // A later list replaces the first one whole.
    const std::string second =
        "[{\"id\":9,\"audioURL\":\"" + radioEpisodeStream(2, "c") + "\",\"isPlayingFirst\":true}]";
    ASSERT_TRUE(post("FennoWebInterface", boost::json::serialize(boost::json::value(second))));
    // A count of 1 and not 3 shows that the new list was not appended to the old one.
    ASSERT_EQ(manager().listRadio.size(), 1U);
    EXPECT_EQ(manager().currentPlayModel->audioId, 9);
}

TEST_F(FennoPageTest, NavigationPolicyRows) {
    open();
    const auto settings = WebPageSettings::current();
    const std::string radio = radioWebBase();
    struct Case {
        std::string url;
        bool tapped;
        WKNavigationActionPolicy decision;
        bool browser;
        bool pillarShown;
        bool share;
    };
    // A tapped ad click is cancelled and opened in the in-app browser, while the same address
    // without a tap loads in place. Another page of the radio site brings the pillar bar back, but
    // the site's root does not. The whatsapp link is allowed and also opens the share sheet.
    const std::vector<Case> cases = {
        {"https://" + settings.adClickHost + "/pagead/aclk?x=1", true, WKNavigationActionPolicy::cancel, true,
         false, false},
        {"https://" + settings.adClickHost + "/pagead/aclk?x=1", false, WKNavigationActionPolicy::allow,
         false, false, false},
        {radio + "/", true, WKNavigationActionPolicy::allow, false, false, false},
        {radio + "/podcast", false, WKNavigationActionPolicy::allow, false, true, false},
        {"whatsapp://send?text=Hello%20there", false, WKNavigationActionPolicy::allow, false, false, true},
        {"https://elsewhere.example/a", false, WKNavigationActionPolicy::allow, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Every row starts with the bar hidden, so a visible bar afterwards can only come from
        // this decision.
        app->pillarVc->setPillarHidden(true);
        page->isTapped = c.tapped;
        EXPECT_EQ(decide(*page, *page->webView, c.url), c.decision);
        loop().advance(0); // the share sheet is presented on the next turn of the main queue
        auto presented = navigation->presentedViewController();
        EXPECT_EQ(std::dynamic_pointer_cast<SmartWKWebViewController>(presented) != nullptr, c.browser);
        EXPECT_EQ(!app->pillarVc->isPillarHidden(), c.pillarShown);
        auto sheet = std::dynamic_pointer_cast<platform::UIActivityViewController>(presented);
        EXPECT_EQ(sheet != nullptr, c.share);
        if (sheet) {
            // The text is handed on as it stands in the link, still percent-encoded.
            EXPECT_EQ(sheet->activityItems(), std::vector<std::string>{"Hello%20there"});
        }
        if (presented) {
            // Whatever this row presented has to go, or the next row would find it and count it as
            // its own.
            navigation->dismiss(false);
        }
        // Holds for one row only, the tapped root: the ad row is on another host and the podcast
        // row is not tapped.
        if (c.url.rfind(radio + "/", 0) == 0 && c.tapped) {
            EXPECT_TRUE(page->isTapped) << "the site's root keeps the tap";
        }
    }
}

TEST(FennoShare, TheSheetOffersOnlyTheNetworkTheLinkNames) {
    using namespace fenno_share;
    struct Case {
        const char* scheme;
        const char* offered;
    };
    for (const Case& c : {Case{"facebook", kPostToFacebook}, Case{"twitter", kPostToTwitter},
                          Case{"whatsapp", kPostToWhatsApp}}) {
        auto types = extendedExclusions(initialExclusions(), c.scheme);
        // Zero here means that the network named by the link is not excluded, so the sheet can
        // offer it.
        EXPECT_EQ(std::count(types.begin(), types.end(), c.offered), 0) << c.scheme;
        // The link's scheme adds the other two of the three networks to the starting list, hence
        // the 2.
        EXPECT_EQ(types.size(), initialExclusions().size() + 2) << c.scheme;
    }
    EXPECT_EQ(sharedText("text=Hello%20there"), "Hello%20there");
    // Each "text=" is cut out wherever it stands and the rest is kept, separators and other items
    // included. Nothing is decoded, and an empty query gives an empty text.
    EXPECT_EQ(sharedText("a=1&text=b&text=c"), "a=1&b&c");
    EXPECT_EQ(sharedText(""), "");
}

} // namespace
} // namespace orvo::test
