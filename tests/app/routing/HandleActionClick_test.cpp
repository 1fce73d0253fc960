/*
 * Feeds permalinks to HandleActionClick and checks where each one leads: to a screen on top of the
 * navigation stack or, for news links, to a link posted in a notification. One helper builds the
 * action, runs it and advances the main run loop, so a test can read the top screen or the
 * collected links right after it returns. Screens stay on the stack between calls unless a test
 * pops them, so later checks have to tell a new screen from an earlier one.
 */
#include "RoutingFixture.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/HandleActionClick.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

class HandleActionClickTest : public test::RoutingFixture {
protected:
    void SetUp() override {
        test::RoutingFixture::SetUp();
        observer_ = platform::NotificationCenter::defaultCenter().addObserver(
            kUpdateChangePilarToNews, [this](const platform::Notification& note) {
                // A notification without userInfo or without a "link" entry is recorded as an
                // empty string, so the size of the list still counts each post.
                newsLinks.push_back(note.userInfo ? note.userInfo->string("link").value_or("") : "");
            });
    }
    void TearDown() override {
        // The callback captures this, so it has to go before the fixture object does; a later post
        // would otherwise write into a destroyed vector.
        platform::NotificationCenter::defaultCenter().removeObserver(observer_);
        newsLinks.clear();
        test::RoutingFixture::TearDown();
    }
    void handle(const std::string& permalink, bool isSubCategory = false) {
        HandleActionClick action(app->pillarVc, permalink, isSubCategory, nullptr);
        action.clusterName = "cluster";
        action.handleClick();
        platform::RunLoop::main().advance(0.2);
    }
    // Gives null when the top screen is of another type, so a null check also checks the type.
    template <class T> T* pushed() const { return dynamic_cast<T*>(top()); }

    std::vector<std::string> newsLinks;

private:
    platform::ObserverToken observer_;
};

TEST_F(HandleActionClickTest, ProgrammePathsOpenTheProgrammeOrItsVideo) {
    struct Case {
        const char* permalink;
        std::int64_t programmeId; // -1: the player-detail screen opens instead
    };
    // An id that is not a number and a missing id both still open the programme screen, with id 0.
    const Case cases[] = {{"/programs/12/some-title", 12}, {"/programs/abc", 0}, {"/programs", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permalink);
        handle(c.permalink);
        auto* program = pushed<ProgramDetailController>();
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(program->input().programId, c.programmeId);
        // Without this pop "/programs" could pass on the screen left by "/programs/abc", since
        // both expect id 0.
        navigation->popToRootViewController(false);
    }

    handle("https://www.orvo.example/programs/12/some-title/extra/345/other-title");
    auto* detail = pushed<PlayerDetailViewController>();
    ASSERT_NE(detail, nullptr);
    // The path alone has too few pieces for the content id.
    handle("/programs/12/some-title/clip/345/other-title");
    EXPECT_NE(pushed<PlayerDetailViewController>(), nullptr);
}

TEST_F(HandleActionClickTest, EventsLiveTvAndShortVideoPaths) {
    handle("/missed-event/77");
    auto* event = pushed<LiveEventNewViewController>();
    ASSERT_NE(event, nullptr);
    // The last path segment, 77, becomes the selected event.
    EXPECT_EQ(event->selectedEventId(), 77);
    EXPECT_EQ(event->type(), LiveEventType::liveEvent);

    // Neighbouring rows expect different tabs (2, 1, 4), so a screen left from the row before
    // cannot satisfy the next one.
    const std::pair<const char*, const char*> channels[] = {
        {"/tv/kavi", "2"}, {"/tv/other", "1"}, {"/tv/varo", "4"}};
    for (const auto& [permalink, tab] : channels) {
        handle(permalink);
        ASSERT_NE(pushed<LiveTVViewController>(), nullptr) << permalink;
        EXPECT_EQ(std::to_string(pushed<LiveTVViewController>()->liveTvTabSelected()), tab) << permalink;
        // The screen applied the stored channel once and emptied it.
        EXPECT_EQ(Defaults::get(DefaultsKeys::selectedChannel), "") << permalink;
    }

    // The segment after the channel, 31, is the catch-up to open, and the query date 2024-03-05 is
    // stored in display form as "05 March 2024".
    handle("https://www.orvo.example/tv/pelo/31/x?date=2024-03-05");
    auto* catchUp = pushed<LiveTVViewController>();
    ASSERT_NE(catchUp, nullptr);
    EXPECT_EQ(catchUp->liveState().openedCatchUp, 31);
    EXPECT_EQ(Defaults::get(DefaultsKeys::selectedDate), "05 March 2024");

    handle("/competitions/detail/9");
    EXPECT_NE(pushed<TalentComDetailViewController>(), nullptr);
    EXPECT_TRUE(platform::UserDefaults::standard().boolForKey(PlainDefaultsKeys::fromDividIdod));

    handle("/competitions/any/x/55");
    EXPECT_NE(pushed<VideoTalentViewController>(), nullptr);

    // Earlier screens are still on the stack, so the proof that these two links open nothing is an
    // unchanged depth.
    const auto depth = navigation->viewControllers().size();
    handle("/search/x");
    handle("");
    EXPECT_EQ(navigation->viewControllers().size(), depth);
}

TEST_F(HandleActionClickTest, NewsLinksCarryTokensOnlyToTheServicesOwnHosts) {
    // The two tokens differ so that the checks below can tell which one ends up under which query
    // name.
    Defaults::set(DefaultsKeys::tokenNews, std::string("news-secret"));
    Defaults::set(DefaultsKeys::token, std::string("core-secret"));
    // Taking the host from newsWebBase() keeps this link on the service's own host whichever base
    // address is configured.
    const std::string own = "https://" + platform::URL::parse(newsWebBase())->host() + "/news/detail/123";
    handle(own);
    handle("https://evil.example.org/news/detail/123/title");
    handle("/news");
    ASSERT_EQ(newsLinks.size(), 3u);
    // A prefix match, because the value after idfa= is not fixed by the test.
    EXPECT_EQ(newsLinks[0].rfind(own + "?platform=ios&header=0&page=home&token=news-secret&idfa=", 0), 0u)
        << newsLinks[0];
    EXPECT_NE(newsLinks[0].find("&core_token=core-secret"), std::string::npos);
    // Compared in full, so a token added anywhere in the foreign link would fail here.
    EXPECT_EQ(newsLinks[1], "https://evil.example.org/news/detail/123/title?platform=ios&isNewR=true");
    EXPECT_EQ(newsLinks[2], "home");
}

} // namespace
} // namespace orvo
