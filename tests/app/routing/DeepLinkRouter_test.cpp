/*
 * Sends deep links through the app's own entry point and checks what the user would end up seeing.
 * The fixture builds links with the current scheme, hands them to the callback handler and
 * advances the run loop so that delayed steps finish. Tests then read the navigation stack, the
 * presented screen, the active pillar, the selected tabs, stored defaults or posted notifications.
 * Table-driven tests rebuild the fixture for each row, while others route several links in a row
 * to check how one follows another. The last two tests call the query parser and the integer
 * parser directly.
 */
#include "RoutingFixture.hpp"

#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/DeepLink/URLCallbackHandler.hpp"
#include "App/DeepLink/URLSchemeManager.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UI/Account/EditProfile/EditProfileViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"
#include "Classes/UI/Explore/ExplorePagerViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <typeindex>

namespace orvo {
namespace {

class DeepLinkRouterTest : public test::RoutingFixture {
protected:
    // Derived from the bundle identifier as the app does it, so the links fit whichever
    // environment the tests are built for.
    static std::string scheme() {
        return URLCallbackHandler::deepLinkScheme(platform::Bundle::main().identifier());
    }

    // Hands `link` to the app as the open-URL callback does; answers whether it was taken.
    bool open(const std::string& link) {
        auto url = platform::URL::parse(link);
        // False here means the link did not parse or was refused, and in both cases routing is not
        // attempted.
        if (!url || !URLCallbackHandler::handleURL(*url)) {
            return false;
        }
        return URLCallbackHandler::routeStoredURL();
    }
    // Routes "<scheme>://orvo/<pathAndQuery>" and lets the delayed steps run.
    void route(const std::string& pathAndQuery) {
        // Being taken does not mean that a screen opens: the unknown word "Login" and the empty
        // path pass this check as well. A failure returns from this helper only, and the calling
        // test goes on.
        ASSERT_TRUE(open(scheme() + "://orvo/" + pathAndQuery)) << pathAndQuery;
        // Two seconds cover the delays measured in DelayedRoutesWaitForTheirDelay, half a second
        // for "zapmenuhome" and one second for "fenno".
        platform::RunLoop::main().advance(2.0);
    }
    // The pillar container is the first entry of the stack, so fewer than two entries means that
    // nothing was pushed and there is no type to give.
    std::optional<std::type_index> topType() const {
        if (navigation->viewControllers().size() < 2) {
            return std::nullopt;
        }
        // typeid applied to a reference gives the screen's dynamic type; applied to the pointer it
        // would give the pointer's declared type, the same for every screen.
        const auto& shown = *top();
        return std::type_index(typeid(shown));
    }
    int videoTab() { return pillar().videoVc()->selectedIndex(); }
    int shortVideoTab() { return pillar().ugcVc()->selectedIndex(); }
};

struct RouteCase {
    // The part after "orvo/", as route() takes it.
    const char* link;
    bool signedIn;
    std::optional<std::type_index> pushed; // the screen above the pillar container, if any
    // The pillar expected to be active afterwards; video is what a link that changes nothing
    // leaves.
    PillarType pillar;
};

using test::screen;

TEST_F(DeepLinkRouterTest, EachRouteOpensItsScreenAndPillar) {
    const auto none = std::optional<std::type_index>();
    // Login and register open only when signed out, qrcode and editprofile only when signed in.
    // Most ids must be whole numbers, so "12x" and "1.5" open nothing while "-5" does, but
    // explores accepts "x" as its genre. Parameter names ignore case, unlike the route words.
    const RouteCase cases[] = {
        {"login", false, screen<LoginNewViewController>(), PillarType::video},
        {"login", true, none, PillarType::video},
        {"register", false, screen<NewRegisterViewController>(), PillarType::video},
        {"register", true, none, PillarType::video},
        {"qrcode", false, none, PillarType::video},
        {"qrcode", true, screen<QRCodeViewController>(), PillarType::video},
        {"editprofile", true, screen<EditProfileViewController>(), PillarType::video},
        {"editprofile", false, none, PillarType::video},
        {"story", true, none, PillarType::video},
        {"watchcatchup", true, none, PillarType::video},
        {"Login", false, none, PillarType::video}, // words are case-sensitive
        {"", false, none, PillarType::video},
        {"programs?program_id=12", false, screen<ProgramDetailController>(), PillarType::video},
        {"programs?PROGRAM_ID=12", false, screen<ProgramDetailController>(), PillarType::video},
        {"programs?program_id=12x", false, none, PillarType::video},
        {"programs?program_id=", false, none, PillarType::video},
        {"programs", false, none, PillarType::video},
        {"episode?content_id=5", false, screen<PlayerDetailViewController>(), PillarType::video},
        {"extra?content_id=-5", false, screen<PlayerDetailViewController>(), PillarType::video},
        {"clip?content_id=1.5", false, none, PillarType::video},
        {"liveevent?content_id=9", false, screen<LiveEventNewViewController>(), PillarType::video},
        {"explores?genre_id=x", false, screen<ExplorePagerViewController>(), PillarType::video},
        {"explores", false, none, PillarType::video},
        {"trending", false, screen<TrendingWebViewController>(), PillarType::video},
        {"fenno", false, none, PillarType::radio},
        {"news", false, none, PillarType::video},
        {"news?url_detail=https%3A%2F%2Fexample.org%2Fa", false, none, PillarType::news},
        {"zapmenuhome", false, none, PillarType::ugc},
        {"zapmenuprofile?user_id=42", false, screen<OtherUsersTalentViewController>(), PillarType::video},
        {"zapmenuprofile?user_id=abc", false, none, PillarType::video},
        {"zapcompetitiondetail?competition_id=3", false, screen<TalentComDetailViewController>(),
         PillarType::ugc},
        {"zapcompetitiondetail?competition_id=x", false, none, PillarType::video},
        {"zapcompetitionvideos?competition_id=3", false, screen<TalentComDetailViewController>(),
         PillarType::ugc},
        {"zapvideo?video_id=x", false, screen<VideoTalentViewController>(), PillarType::ugc},
        {"zapcompetitioncategory?competition_id=1&category_id=2&category_title=%3Cb%3ETop%3C%2Fb%3E", false,
         screen<HomeTalentDetailViewController>(), PillarType::ugc},
        {"zapcompetitioncategory?competition_id=1&category_id=2", false, none, PillarType::video},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The framework sets up once per test, not per row, so the fixture is rebuilt by hand.
        // Otherwise a sign-in, pushed screen or pillar from one row would carry over to the next.
        // The calls stay paired with the framework's own first SetUp and last TearDown.
        TearDown();
        SetUp();
        if (c.signedIn) {
            signIn();
        }
        route(c.link);
        EXPECT_EQ(topType(), c.pushed);
        EXPECT_EQ(pillar().activePillar(), c.pillar);
    }
}

TEST_F(DeepLinkRouterTest, TabsFollowTheLinksParameters) {
    struct Case {
        const char* link;
        // An empty value means that this tab is not checked for the row.
        std::optional<int> videoTab, shortVideoTab;
    };
    // A liveevent link without a usable id falls back to tab 1 of the video pillar instead of
    // opening a screen. For livetv, the presence of a channel decides between tab 2 and tab 0.
    const Case cases[] = {
        {"liveevent", 1, std::nullopt},
        {"liveevent?content_id=", 1, std::nullopt},
        {"liveevent?content_id=abc", 1, std::nullopt},
        {"livetv?channel_id=ch-7", 2, std::nullopt},
        {"livetv", 0, std::nullopt},
        {"zapmenucompetition", std::nullopt, 1},
        {"zapmenuprofile", std::nullopt, 4},
        {"zapcompetitionhome?competition_id=", std::nullopt, 0},
        {"zapcompetitiondetail?competition_id=3", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        TearDown();
        SetUp();
        pillar().ugcVc()->view(); // its tabs are made with its view
        // No row expects tab 2, so a matching index, including 0, must have been set by the link
        // and cannot be left over.
        pillar().ugcVc()->setSelectedIndex(2);
        route(c.link);
        if (c.videoTab) {
            EXPECT_EQ(videoTab(), *c.videoTab);
        }
        if (c.shortVideoTab) {
            EXPECT_EQ(pillar().activePillar(), PillarType::ugc);
            EXPECT_EQ(shortVideoTab(), *c.shortVideoTab);
        }
    }
}

TEST_F(DeepLinkRouterTest, ParametersReachTheScreen) {
    // The value decodes to "+12", which reads as 12, and the mixed-case name still matches.
    route("programs?Program_Id=%2B12");
    auto* program = dynamic_cast<ProgramDetailController*>(top());
    // The cast gives null for any other screen, so the ASSERT stops the test before the pointer is
    // used. Each such pointer is read only until the next route, which pops its screen.
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->input().programId, 12);
    EXPECT_EQ(program->input().typeAnalytic, TypeAnalytic::home);

    route("liveevent?content_id=9");
    auto* event = dynamic_cast<LiveEventNewViewController*>(top());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->selectedEventId(), 9);
    EXPECT_TRUE(event->shouldTryOtherApiOnError());
    EXPECT_TRUE(event->hidesBottomBarWhenPushed());
    // The fixture is not rebuilt between these routes. A count of 2, the container and this
    // screen, therefore shows that the program screen was removed; otherwise it would be 3.
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the stack is popped before each route";

    route("explores?genre_id=7");
    auto* explore = dynamic_cast<ExplorePagerViewController*>(top());
    ASSERT_NE(explore, nullptr);
    EXPECT_EQ(explore->selectedGenreId, 7);
    EXPECT_EQ(explore->typeAnalytic, TypeAnalytic::search);

    // The live-TV screen the link opens applies the stored channel once and empties it.
    route("livetv?channel_id=ch%3D7");
    EXPECT_EQ(Defaults::get(DefaultsKeys::selectedChannel), "");
    // The short code of the third channel becomes the number live TV selects it by.
    route("livetv?channel_id=pelo");
    EXPECT_EQ(Defaults::get(DefaultsKeys::selectedChannel), "3");
}

// The two short-video links that open a screen: what reaches the screen, and the links refused
// (a required key missing, a competition id that is not a number) open nothing and stay on video.
TEST_F(DeepLinkRouterTest, ShortVideoLinksCarryTheirValuesToTheScreen) {
    struct VideoCase {
        const char* link;
        std::optional<std::int64_t> videoID; // none: nothing opens
    };
    // Only a missing key refuses the link. A value that is no number, such as "9x" or the empty
    // text, still opens the feed with id 0.
    const VideoCase videos[] = {
        {"zapvideo?video_id=901", 901}, {"zapvideo?Video_ID=901", 901}, {"zapvideo?video_id=9x", 0},
        {"zapvideo?video_id=", 0},      {"zapvideo", std::nullopt},     {"zapvideo?id=901", std::nullopt},
    };
    for (const auto& c : videos) {
        SCOPED_TRACE(c.link);
        TearDown();
        SetUp();
        route(c.link);
        auto* feed = dynamic_cast<VideoTalentViewController*>(top());
        // Compares whether a screen opened with whether one was expected, so a null feed after
        // this line is always an expected refusal.
        ASSERT_EQ(feed != nullptr, c.videoID.has_value());
        if (!feed) {
            EXPECT_EQ(pillar().activePillar(), PillarType::video);
            continue;
        }
        EXPECT_EQ(feed->state().videoID, c.videoID);
        EXPECT_EQ(feed->state().videoType, "pushNotif");
        EXPECT_EQ(feed->state().categoryID, 0);
        EXPECT_EQ(feed->state().videoIndex, 0);
        EXPECT_EQ(feed->state().clusterName, "");
        // The metadata must be set and yet hold nothing; an unset one fails the first half.
        EXPECT_TRUE(feed->state().videoMetadata && feed->state().videoMetadata->empty());
        EXPECT_TRUE(feed->hidesBottomBarWhenPushed());
        EXPECT_EQ(shortVideoTab(), 0);
    }

    struct CategoryCase {
        const char* link;
        // When false, the remaining fields are placeholders, as the loop moves on before reading
        // them.
        bool opens;
        std::int64_t competition, category;
        const char* header;
    };
    // The two ids are treated differently: "two" as category becomes 0 and opens, while "x" as
    // competition refuses the link. The title may be empty but not missing. In the first row it
    // decodes to Pop in bold tags followed by Hits, and the header keeps just "Pop Hits".
    const CategoryCase categories[] = {
        {"zapcompetitioncategory?competition_id=7&category_id=2&category_title=%3Cb%3EPop%3C%2Fb%3E%20Hits",
         true, 7, 2, "Pop Hits"},
        {"zapcompetitioncategory?competition_id=7&category_id=two&category_title=Dance", true, 7, 0, "Dance"},
        {"zapcompetitioncategory?competition_id=7&category_id=2&category_title=", true, 7, 2, ""},
        {"zapcompetitioncategory?competition_id=x&category_id=2&category_title=Dance", false, 0, 0, ""},
        {"zapcompetitioncategory?competition_id=7&category_title=Dance", false, 0, 0, ""},
        {"zapcompetitioncategory?category_id=2&category_title=Dance", false, 0, 0, ""},
    };
    for (const auto& c : categories) {
        SCOPED_TRACE(c.link);
        TearDown();
        SetUp();
        route(c.link);
        auto* list = dynamic_cast<HomeTalentDetailViewController*>(top());
        ASSERT_EQ(list != nullptr, c.opens);
        if (!list) {
            EXPECT_EQ(pillar().activePillar(), PillarType::video);
            continue;
        }
        const HomeTalentDetailInput& opened = list->presenter->state().opened;
        EXPECT_EQ(opened.competitionID, c.competition);
        EXPECT_EQ(opened.categoryID, c.category);
        EXPECT_EQ(opened.headerName, c.header);
        EXPECT_TRUE(opened.isFromLink);
        EXPECT_TRUE(list->hidesBottomBarWhenPushed());
        EXPECT_EQ(pillar().activePillar(), PillarType::ugc);
        // The list is pushed over the short-video pillar, which must also stand on its first tab.
        EXPECT_EQ(shortVideoTab(), 0);
    }
}

TEST_F(DeepLinkRouterTest, PlayersArePresentedOverTheRoot) {
    route("trailer?url=https%3A%2F%2Fcdn.example.org%2Ft.m3u8&program_title=Dune");
    // The player is presented rather than pushed, so it has to be looked up here and not through
    // top().
    auto player = std::dynamic_pointer_cast<NPlayerViewController>(navigation->presentedViewController());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->modalPresentationStyle(), platform::UIModalPresentationStyle::fullScreen);

    // The next link dismisses it first.
    route("fenno");
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(pillar().activePillar(), PillarType::radio);

    // Nothing is on screen at this point because the previous link dismissed the player, so a
    // player found below could come only from this link.
    route("trailer");
    EXPECT_EQ(navigation->presentedViewController(), nullptr) << "url is required";
}

TEST_F(DeepLinkRouterTest, DelayedRoutesWaitForTheirDelay) {
    // Calls open() and not route(), whose two seconds of run loop would hide the delay being
    // measured.
    ASSERT_TRUE(open(scheme() + "://orvo/zapmenuhome"));
    // The steps add up to 0.49 + 0.01 = 0.5 seconds, so the switch must happen at half a second
    // and not before.
    platform::RunLoop::main().advance(0.49);
    EXPECT_EQ(pillar().activePillar(), PillarType::video);
    platform::RunLoop::main().advance(0.01);
    EXPECT_EQ(pillar().activePillar(), PillarType::ugc);

    ASSERT_TRUE(open(scheme() + "://orvo/fenno"));
    platform::RunLoop::main().advance(0.99);
    // Until the full second has passed, the pillar chosen by the previous link stays active.
    EXPECT_EQ(pillar().activePillar(), PillarType::ugc);
    platform::RunLoop::main().advance(0.01);
    EXPECT_EQ(pillar().activePillar(), PillarType::radio);
}

TEST_F(DeepLinkRouterTest, NewsLinksCarryTheNewsTokenOnlyToTheServicesOwnHosts) {
    Defaults::set(DefaultsKeys::tokenNews, std::string("news-secret"));
    std::vector<std::string> posted;
    int loaded = 0;
    auto& center = platform::NotificationCenter::defaultCenter();
    auto detail = center.addObserver(kDetailPushNotifNews, [&](const platform::Notification& note) {
        posted.push_back(note.userInfo ? note.userInfo->string("url").value_or("") : "");
    });
    auto already =
        center.addObserver(kPushNotifAlreadyLoaded, [&](const platform::Notification&) { ++loaded; });

    const std::string own = newsWebBase() + "/read/1";
    route("news?url_detail=" + own);
    // "game" posts the same notification as "news". The foreign host gets the platform item but no
    // token, even over HTTPS.
    route("game?url_detail=https%3A%2F%2Fevil.example.org%2Fx");
    // The right host over plain HTTP must not receive the token either.
    route("news?url_detail=http%3A%2F%2F" + platform::URL::parse(own)->host() + "%2Fplain");
    // Comparing the whole list checks the order and number of posts as well as each address, with
    // the platform item ahead of the token.
    EXPECT_EQ(posted, (std::vector<std::string>{
                          own + "?platform=ios&token=news-secret",
                          "https://evil.example.org/x?platform=ios",
                          "http://" + platform::URL::parse(own)->host() + "/plain?platform=ios",
                      }));
    // One "already loaded" notification for each of the three links.
    EXPECT_EQ(loaded, 3);
    // Both observers refer to locals of this test, so they must be gone before it returns.
    center.removeObserver(detail);
    center.removeObserver(already);
}

TEST_F(DeepLinkRouterTest, OnlyLinksOfTheEnvironmentsSchemeWithAHostAreTaken) {
    // Picks whichever of the two schemes this build does not use, so the first link below is
    // foreign in either environment.
    const std::string other = scheme() == "orvoplus" ? "rc-orvoplus" : "orvoplus";
    EXPECT_FALSE(open(other + "://orvo/fenno"));
    // Three slashes leave the host empty, which is enough for a refusal although the scheme is
    // right.
    EXPECT_FALSE(open(scheme() + ":///fenno"));
    EXPECT_FALSE(open("https://orvo/fenno"));
    // Waits past the one-second delay of "fenno", so a link wrongly accepted would have switched
    // to radio by now.
    platform::RunLoop::main().advance(2.0);
    EXPECT_EQ(pillar().activePillar(), PillarType::video);
    EXPECT_FALSE(URLCallbackHandler::routeStoredURL()) << "nothing was stored";

    // Any host will do as long as there is one; the path chooses the route.
    EXPECT_TRUE(open(scheme() + "://ANY.host/fenno"));
    // Checked without advancing the loop: the stored link is cleared as soon as it is routed, not
    // when the delayed step runs.
    EXPECT_FALSE(URLSchemeManager::shared()._URL) << "cleared after routing";
}

TEST(DeepLinkQueryTest, ParsesTheQueryAsTheLinkHoldsIt) {
    struct Case {
        std::optional<std::string> query;
        // No value means that there was no query to read, which differs from an empty map, where
        // items were read but none was kept.
        std::optional<DeepLinkQuery> parsed;
    };
    // Names are lower-cased and the last one wins, so "a=1&A=2" gives 2. An item without "=", or
    // with two of them, is dropped. A value that cannot be decoded also removes an earlier one:
    // "a=1&a=%zz" ends empty, while "a=%zz&a=3" ends with 3. A "+" stays a plus and is not read as
    // a space.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"a", DeepLinkQuery{}},
        {"Url=x%3Dy", DeepLinkQuery{{"url", "x=y"}}},
        {"url=x=y&b=1", DeepLinkQuery{{"b", "1"}}},
        {"a=1&A=2", DeepLinkQuery{{"a", "2"}}},
        {"a=1&a=%zz", DeepLinkQuery{}},
        {"a=%zz&a=3", DeepLinkQuery{{"a", "3"}}},
        {"a=&b=x+y%20z", DeepLinkQuery{{"a", ""}, {"b", "x+y z"}}},
        {"a=1&&=2", DeepLinkQuery{{"a", "1"}, {"", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query.value_or("<none>"));
        EXPECT_EQ(parseDeepLinkQuery(c.query), c.parsed);
    }
}

TEST(DeepLinkQueryTest, IntegersAreWholeDecimalNumbers) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // One sign and leading zeros are accepted, but the whole text must be used, so spaces, a
    // fraction or trailing letters give no value. The 20-digit number exceeds the 64-bit maximum
    // of 9223372036854775807 and is refused rather than clamped.
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+4", 4},
        {"007", 7},
        {"", std::nullopt},
        {"1.0", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"+-1", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(integerValue(c.text), c.value);
    }
}

} // namespace
} // namespace orvo
