/*
 * Opens web links through the app delegate and checks where the app ends up: the screen pushed on
 * the root navigation controller, the active pillar and the selected tab. Links are built from the
 * hosts in the main bundle, which the fixture replaces in SetUp, so they must be put together
 * after SetUp has run. A table covers the routes of the main site and the short-video site; the
 * other tests cover the values handed to the screens, the games pillar, host matching and refused
 * links.
 */
#include "RoutingFixture.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/Bundle.hpp"

#include <gtest/gtest.h>

#include <typeindex>

namespace orvo {
namespace {

// Reads the bundle at call time, so it follows the bundle the fixture has installed. A kind
// without a host gives an empty string.
std::string host(const char* kind) {
    return platform::Bundle::main().serviceHost(kind, "production").value_or("");
}

class UniversalLinkRouterTest : public test::RoutingFixture {
protected:
    // Wraps the link in a browsing activity, the kind the delegate accepts; the refusal test
    // builds its activities by hand to vary that kind.
    bool open(const std::string& link) {
        return app->handleUniversalLink(UserActivity{UserActivity::browsingWeb, link});
    }
    std::string mainSite() const { return "https://" + host("www"); }
    std::string shortVideoSite() const { return "https://" + host("shortvideo-web"); }
    // Gives the exact type of the pushed screen, or nothing while the pillar container is alone on
    // the stack. With one controller top() would return the container itself, which is not a
    // pushed screen.
    std::optional<std::type_index> topType() const {
        if (navigation->viewControllers().size() < 2) {
            return std::nullopt;
        }
        // Applied to a reference to a polymorphic object, typeid yields the dynamic type. A
        // TrendingWebViewController therefore does not pass for a WebViewController, even if one
        // derives from the other.
        const auto& shown = *top();
        return std::type_index(typeid(shown));
    }
};

using test::screen;

// One row: the link, then the state expected after opening it. An empty pushed type means that the
// link selects a pillar and tab but opens no screen above them.
struct LinkCase {
    bool shortVideoSite;
    const char* pathAndQuery;
    std::optional<std::type_index> pushed;
    PillarType pillar;
    int tab; // of the pillar's tab bar; the short-video tab bar starts on tab 2
};

TEST_F(UniversalLinkRouterTest, EachLinkOpensItsScreenPillarAndTab) {
    const auto none = std::optional<std::type_index>();
    // The competition title is percent-encoded, its slash included, so that raw path has five
    // segments: competitions, 7, detail, 2 and the title. Decoding before splitting would make
    // six.
    const LinkCase cases[] = {
        {false, "", none, PillarType::video, 0},
        {false, "/", none, PillarType::video, 0},
        {false, "/some/page?x=1", screen<WebViewController>(), PillarType::video, 0},
        {false, "/trending/today?d=2024-01-01", screen<TrendingWebViewController>(), PillarType::video, 0},
        {false, "/programs/12/some-title", screen<ProgramDetailController>(), PillarType::video, 0},
        {false, "/tv/pelo/31/x?date=2024-03-05", screen<LiveTVViewController>(), PillarType::video, 0},
        {false, "/profile/42", screen<OtherUsersTalentViewController>(), PillarType::video, 0},
        {false, "/terms-&-conditions", screen<WebViewController>(), PillarType::video, 4},
        {false, "/privacy-policy", screen<WebViewController>(), PillarType::video, 4},
        {false, "/contact-us", screen<ContactUsViewController>(), PillarType::video, 4},
        {false, "/faq", screen<WebViewController>(), PillarType::video, 4},
        {true, "", none, PillarType::ugc, 0},
        {true, "/search", none, PillarType::ugc, 3},
        {true, "/search/video/9", screen<VideoTalentViewController>(), PillarType::ugc, 3},
        {true, "/profile/abc", screen<OtherUsersTalentViewController>(), PillarType::ugc, 2},
        {true, "/profile/settings", screen<TalentSettingsViewController>(), PillarType::ugc, 2},
        {true, "/profile/followers", screen<TalentUserFollowViewController>(), PillarType::ugc, 2},
        {true, "/competitions/detail/5", screen<TalentComDetailViewController>(), PillarType::ugc, 1},
        {true, "/competitions/7/video/3", screen<VideoTalentViewController>(), PillarType::ugc, 1},
        {true, "/competitions/7/detail/2/%3Cb%3ETop%3C%2Fb%3E", screen<HomeTalentDetailViewController>(),
         PillarType::ugc, 0},
        {true, "/competitions/7/other", none, PillarType::ugc, 2},
        {true, "/users/8", screen<OtherUsersTalentViewController>(), PillarType::ugc, 4},
        {true, "/users/8/competition/4", screen<TalentComDetailViewController>(), PillarType::ugc, 4},
        {true, "/video/3", screen<VideoTalentViewController>(), PillarType::ugc, 0},
        {true, "/category/a/b/c/d/6", screen<VideoTalentViewController>(), PillarType::ugc, 0},
        {true, "/anything", none, PillarType::ugc, 0},
    };
    for (const auto& c : cases) {
        const std::string link = (c.shortVideoSite ? shortVideoSite() : mainSite()) + c.pathAndQuery;
        SCOPED_TRACE(link);
        // Rows must not inherit the stack, pillar or tab of the row before, so the app is rebuilt
        // for each. The order leaves one SetUp outstanding, which the test framework's closing
        // TearDown balances.
        TearDown();
        SetUp();
        pillar().ugcVc()->view(); // its tabs are made with its view
        // Starts away from tab 0, so a row expecting 0, such as "/video/3", proves that the route
        // moved the tab. A row expecting 2 also holds when the route leaves the tab alone.
        pillar().ugcVc()->setSelectedIndex(2);
        EXPECT_TRUE(open(link));
        EXPECT_EQ(topType(), c.pushed);
        EXPECT_EQ(pillar().activePillar(), c.pillar);
        // The tab is read from the tab bar of the pillar the row expects; the other pillar's
        // selection is not checked.
        const int tab = c.pillar == PillarType::ugc ? pillar().ugcVc()->selectedIndex()
                                                    : pillar().videoVc()->selectedIndex();
        EXPECT_EQ(tab, c.tab);
    }
}

// Links are opened one after another in the same app, so this also shows that a later link
// replaces the screen of an earlier one.
TEST_F(UniversalLinkRouterTest, IdsAndAddressesReachTheScreen) {
    ASSERT_TRUE(open(mainSite() + "/terms-&-conditions"));
    auto* terms = dynamic_cast<WebViewController*>(top());
    ASSERT_NE(terms, nullptr);
    // The link has no query, so the two extra parameters start one with "?"; the trending link
    // below already has "d=", so there they follow with "&".
    EXPECT_EQ(terms->opening().urlLink, mainSite() + "/terms-&-conditions?platform=ios&header=0");
    EXPECT_EQ(terms->opening().titleNav, "Terms & Conditions");
    EXPECT_EQ(terms->opening().typeAnalytic, TypeAnalytic::tnc);

    ASSERT_TRUE(open(mainSite() + "/trending/today?d=2024-01-01"));
    auto* trending = dynamic_cast<TrendingWebViewController*>(top());
    ASSERT_NE(trending, nullptr);
    EXPECT_EQ(trending->urlLink, mainSite() + "/trending/today?d=2024-01-01&platform=ios&header=0");
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "each link starts from the pillar container";

    // Dates in the query reach the catch-up screen.
    ASSERT_TRUE(open(mainSite() + "/tv/pelo/31/x?date=2024-03-05"));
    EXPECT_EQ(Defaults::get(DefaultsKeys::selectedDate), "05 March 2024");

    // This path is an exception among the profile links: "/profile/abc" opens a user's screen,
    // while this one opens a web page at termsUrl(), not at the link's own address.
    ASSERT_TRUE(open(shortVideoSite() + "/profile/term-and-condition"));
    auto* shortTerms = dynamic_cast<WebViewController*>(top());
    ASSERT_NE(shortTerms, nullptr);
    EXPECT_EQ(shortTerms->opening().urlLink, termsUrl());
}

TEST_F(UniversalLinkRouterTest, GamesLinksSwitchToTheGamesPillar) {
    ASSERT_TRUE(open(mainSite() + "/x/zezozavid"));
    EXPECT_EQ(pillar().selectedPillarGames(), PillarType::games);
    EXPECT_EQ(pillar().selectedCollection(), 4);
}

TEST_F(UniversalLinkRouterTest, OnlyTheShortVideoHostItselfSelectsTheShortVideoRoutes) {
    // The short-video host appears here in the query alone. The main site decides the routes, so
    // "/video/3" is an ordinary web page; on the short-video host the same path opens a
    // VideoTalentViewController.
    ASSERT_TRUE(open(mainSite() + "/video/3?from=" + host("shortvideo-web")));
    EXPECT_EQ(pillar().activePillar(), PillarType::video);
    EXPECT_EQ(topType(), screen<WebViewController>());
}

// Covers an activity of another kind, an activity without a link, text that is not a link, and a
// missing container. The delegate answers false in these cases, and the video pillar is still
// active at the end.
TEST_F(UniversalLinkRouterTest, LinksThatCannotBeTakenChangeNothing) {
    EXPECT_FALSE(app->handleUniversalLink(UserActivity{"other", mainSite() + "/faq"}));
    EXPECT_FALSE(app->handleUniversalLink(UserActivity{UserActivity::browsingWeb, std::nullopt}));
    EXPECT_FALSE(open("not a link"));
    // Without the pillar container in a navigation controller (the first-launch introduction).
    navigation->setViewControllers({}, false);
    EXPECT_FALSE(open(mainSite() + "/faq"));
    // The container is off the stack by now, but pillar() still reaches it through the app
    // delegate.
    EXPECT_EQ(pillar().activePillar(), PillarType::video);
}

} // namespace
} // namespace orvo
