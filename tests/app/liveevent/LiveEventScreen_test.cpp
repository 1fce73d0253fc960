#include "Classes/CustomView/LiveChat/LiveChatOverlayView.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/ScriptedMedia.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "TestPaths.hpp"

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

const std::string kScreenOk = R"("status":{"code":0,"message_client":"","message_server":""})";

ScriptedAnswer detailsOf(std::int64_t id, const std::string& url, const std::string& category,
                         std::int64_t liveAt, std::int64_t now) {
    return ScriptedAnswer::jsonText(
        R"({"data":{"id":)" + std::to_string(id) + R"(,"url":")" + url + R"(","title":"Event )" +
        std::to_string(id) + R"(","live_event_category":")" + category + R"(","chat":"1","live_at":)" +
        std::to_string(liveAt) + R"(,"current_date":)" + std::to_string(now) + "}," + kScreenOk + "}");
}

const std::string kStreams = "https://stream.orvo.example";
const std::string kLive = kStreams + "/media/live/test/6/1000/index.m3u8";
const std::string kVod = kStreams + "/media/vod/5/6/1000/index.m3u8";
// The past events' streams.
const std::string kVod701 = kStreams + "/media/vod/20/6/1000/index.m3u8";
const std::string kVod702 = kStreams + "/media/vod/10/6/1000/index.m3u8";
const std::string kDocuments = "/docstore/v1/collections/";

// A chat channel's lines as the demo service's document store holds them, or none.
std::string chatLines(const std::string& channel) {
    std::ifstream in(ORVO_SOURCE_DIR "/demo-service/fixtures/docstore/" + channel + ".json");
    std::ostringstream lines;
    lines << in.rdbuf();
    return in ? lines.str() : "[]";
}

// The page's requests answered by a script: the streams are the demo service's made-up media (a
// live window as it stands when scripted, every playlist reload the same), the tab lists and the
// chat channels its fixtures; each test scripts the links it opens.
class LiveEventScreenTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock();
        service().get("/api/v3/live-event", ScriptedAnswer::fixtureBody("liveevent/tabs.json"));
        service().get("/api/v1/get-ads-duration", ScriptedAnswer::fixtureBody("player/ads-duration.json"));
        service().get("/api/v1/sticky-message/501", ScriptedAnswer::statusBlock(200, 5, "", ""));
        for (const auto& stream : {kLive, kVod, kVod701, kVod702}) {
            support::scriptDemoMedia(service(), stream.substr(kStreams.size()));
        }
        for (const char* channel : {"chat501", "chat5", "chat6", "chat601", "chat701", "chat702"}) {
            scriptChat(channel);
        }
        // The grid's and the chat's pictures: any answer will do.
        for (const char* event : {"e501", "e502", "e601", "e602", "e701", "e702"}) {
            service().get(std::string("/liveevent/300/") + event + ".jpg", ScriptedAnswer::text("", 404));
        }
        service().get("/avatar/rina.png", ScriptedAnswer::text("", 404));
    }

    // The live link of event `id`, asked for with the device id.
    void link(std::int64_t id, ScriptedAnswer answer) {
        service().get("/api/v1/live-event/" + std::to_string(id) + "/url?appierid=" + deviceIdentifier(),
                      std::move(answer));
    }
    void missedLink(std::int64_t id, ScriptedAnswer answer) {
        service().get("/api/v2/missed-event/" + std::to_string(id) + "/url", std::move(answer));
    }
    // A chat channel's documents, and its change feed held until a test says what changed.
    void scriptChat(const std::string& channel) {
        service().get(kDocuments + channel + "/documents",
                      ScriptedAnswer::jsonText(R"({"documents":)" + chatLines(channel) + R"(,"seq":3})"));
        service().get("/docstore/v1/changes?collection=" + channel + "&since=3&wait=20",
                      ScriptedAnswer::heldUntilReleased());
    }

    void TearDown() override {
        // Downloads the screens started (pictures, streams) land before the next test's log.
        EXPECT_TRUE(drain());
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        screen.reset();
        support::resetUIKit();
        ScriptedAppFixture::TearDown();
    }

    void show(std::optional<std::int64_t> id, LiveEventType type, bool fallback) {
        screen = LiveEventNewViewController::instantiate(id, type, fallback);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(std::make_shared<platform::UINavigationController>(screen));
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        loop().advance(0);
    }

    std::size_t requested(const std::string& path) { return service().requestsTo(path).size(); }

    std::string overlayTitle() const {
        return screen->outlets().errorConnectionView->isHidden() ? std::string()
                                                                 : screen->outlets().errorTitleLbl->text();
    }

    std::shared_ptr<LiveEventNewViewController> screen;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(LiveEventScreenTest, PlaysTheEventAndListsTheTabs) {
    link(501, detailsOf(501, kLive, "now_playing_event", 10, 10));
    show(501, LiveEventType::liveEvent, false);
    ASSERT_TRUE(loop().runUntil([&] { return screen->player()->state().link.has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
    EXPECT_TRUE(requested("/api/v3/live-event"));
    EXPECT_EQ(screen->outlets().timerLbl->text(), "Playing Now");
    EXPECT_EQ(screen->outlets().liveEventTitleLabel->text(), "Event 501");
    EXPECT_EQ(screen->player()->state().link->data->url, std::optional<std::string>(kLive));
    EXPECT_EQ(screen->player()->state().link->data->contentName, std::nullopt);
    ASSERT_TRUE(screen->tabBar());
    EXPECT_EQ(screen->tabBar()->items().size(), 3u);
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 0u);
    EXPECT_EQ(screen->presenter().state().grid.rows.size(), 2u);
    // chat501 has lines: the chat bar shows.
    EXPECT_EQ(screen->chat().barHeight(), 44);
    EXPECT_EQ(screen->chat().channel(), "chat501");
    // Upcoming hides the chat bar; back on "Now Playing" it returns.
    screen->selectTabList(1);
    EXPECT_EQ(screen->chat().barHeight(), 0);
    EXPECT_EQ(screen->type(), LiveEventType::upcomingEvent);
    screen->selectTabList(0);
    EXPECT_TRUE(drain());
    EXPECT_EQ(screen->chat().barHeight(), 44);
    EXPECT_EQ(screen->shareText(), "Now Playing - Event 501\nhttps://orvo.example/live-event/501");
}

// The page filling a window of its own (the video tabs reopened in a window when the short-video
// section closes): in portrait the player starts below the status bar, where its back button can
// be reached, with the title bar right under it; full screen it starts at the top.
TEST_F(LiveEventScreenTest, ThePlayerStartsBelowTheStatusBarInPortraitAndAtTheTopFullScreen) {
    link(501, detailsOf(501, kLive, "now_playing_event", 10, 10));
    show(501, LiveEventType::liveEvent, false);
    ASSERT_TRUE(loop().runUntil([&] { return screen->player()->state().link.has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
    platform::CATransaction::flush();
    const auto& o = screen->outlets();
    const double statusBar = window->safeAreaInsets().top;
    ASSERT_GT(statusBar, 0);
    EXPECT_EQ(o.FPlayerView->convert(o.FPlayerView->bounds(), nullptr).minY(), statusBar);
    EXPECT_EQ(o.titleView->frame().minY(), o.FPlayerView->frame().maxY());
    auto& fullscreen = *screen->player()->controls().outlets().btnFullscreen;
    fullscreen.sendActions(platform::touchUpInside);
    EXPECT_EQ(o.FPlayerView->frame().minY(), 0);
    fullscreen.sendActions(platform::touchUpInside);
    EXPECT_EQ(o.FPlayerView->convert(o.FPlayerView->bounds(), nullptr).minY(), statusBar);
}

TEST_F(LiveEventScreenTest, FallsBackOnceToTheMissedEventLink) {
    link(701, ScriptedAnswer::statusBlock(200, 1, "Belum mulai", ""));
    missedLink(701, detailsOf(701, kVod, "past_event", 10, 20));
    show(701, LiveEventType::liveEvent, true);
    ASSERT_TRUE(loop().runUntil([&] { return screen->player()->state().link.has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(screen->type(), LiveEventType::missedEvent);
    EXPECT_FALSE(screen->shouldTryOtherApiOnError());
    EXPECT_TRUE(screen->outlets().timerLbl->isHidden());

    // A second failure shows its own error and goes back to the live type.
    missedLink(702, ScriptedAnswer::statusBlock(200, 1, "Habis", ""));
    EXPECT_TRUE(drain());
    screen->presenter().getMissedEventLink(702);
    ASSERT_TRUE(loop().runUntil([&] { return !overlayTitle().empty(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(overlayTitle(), "Not Available");
    EXPECT_EQ(screen->type(), LiveEventType::liveEvent);
}

// A past event shows next and previous by its place in the past list, whether the list came
// before the stream or is answered again while it plays; a tap on a shown button plays the
// neighbour.
TEST_F(LiveEventScreenTest, MissedEventNextAndPreviousFollowThePastList) {
    missedLink(701, detailsOf(701, kVod701, "past_event", 10, 20));
    missedLink(702, detailsOf(702, kVod702, "past_event", 10, 20));
    show(701, LiveEventType::missedEvent, false);
    // Waits until event `id` plays as an item newer than `before`.
    const auto plays = [&](std::int64_t id, const std::shared_ptr<platform::AVPlayerItem>& before) {
        return loop().runUntil(
            [&] {
                const auto& link = screen->player()->state().link;
                const auto now = screen->player()->videoPlayer()->currentItem();
                return link && link->data && link->data->id == id && now && now != before &&
                       screen->player()->videoPlayer()->timeControlStatus() ==
                           platform::AVPlayer::TimeControlStatus::playing;
            },
            support::kWaitTimeoutSeconds);
    };
    ASSERT_TRUE(plays(701, nullptr));
    EXPECT_TRUE(drain());
    ASSERT_EQ(screen->presenter().state().grid.rows.size(), 2u);
    auto& player = *screen->player();
    EXPECT_FALSE(player.controls().outlets().btnNext->isHidden());
    EXPECT_TRUE(player.controls().outlets().btnPrev->isHidden());

    // The lists answered again while the first event plays change nothing.
    const auto listsBefore = requested("/api/v3/live-event");
    screen->presenter().getAllTabContent();
    ASSERT_TRUE(drain());
    EXPECT_EQ(requested("/api/v3/live-event"), listsBefore + 1);
    EXPECT_FALSE(player.controls().outlets().btnNext->isHidden());
    EXPECT_TRUE(player.controls().outlets().btnPrev->isHidden());

    // Next plays the second, last event: the list was there before its stream.
    auto before = player.videoPlayer()->currentItem();
    player.controls().outlets().btnNext->sendActions(platform::touchUpInside);
    ASSERT_TRUE(plays(702, before));
    EXPECT_TRUE(player.controls().outlets().btnNext->isHidden());
    EXPECT_FALSE(player.controls().outlets().btnPrev->isHidden());
    before = player.videoPlayer()->currentItem();
    player.controls().outlets().btnPrev->sendActions(platform::touchUpInside);
    ASSERT_TRUE(plays(701, before));
    EXPECT_FALSE(player.controls().outlets().btnNext->isHidden());
    EXPECT_TRUE(player.controls().outlets().btnPrev->isHidden());
}

TEST_F(LiveEventScreenTest, LinkFailureTable) {
    const struct {
        const char* name;
        ScriptedAnswer answer;
        std::string title;
    } cases[] = {
        {"code 1", ScriptedAnswer::statusBlock(200, 1, "Habis", ""), "Not Available"},
        {"code 13", ScriptedAnswer::statusBlock(200, 13, "Masuk dulu", ""), "Cannot connect to OrvoPlus"},
        {"no status", ScriptedAnswer::jsonText(R"({"data":{"chat":"1","live_at":1,"current_date":1}})"),
         "Cannot connect to OrvoPlus"},
        {"undecodable", ScriptedAnswer::text("<html/>", 502, "text/html"), "Cannot connect to OrvoPlus"},
        {"transport", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost),
         "Cannot connect to OrvoPlus"},
        {"no address", detailsOf(5, "", "now_playing_event", 1, 1), "Video Error"},
        {"address that does not parse", detailsOf(5, "not a url", "now_playing_event", 1, 1), "Video Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        link(5, c.answer);
        show(5, LiveEventType::liveEvent, false);
        ASSERT_TRUE(loop().runUntil([&] { return !overlayTitle().empty(); }, support::kWaitTimeoutSeconds));
        EXPECT_EQ(overlayTitle(), c.title);
        if (c.title == "Cannot connect to OrvoPlus") {
            EXPECT_EQ(screen->outlets().errorDescLbl->text(),
                      "We cannot detect a network connection on this device. Please check Network Setting to "
                      "connect to an available network and use OrvoPlus.");
        }
        EXPECT_TRUE(drain());
        TearDown();
        SetUp();
    }
}

TEST_F(LiveEventScreenTest, Code12ShowsTheServersMessage) {
    link(6, ScriptedAnswer::statusBlock(500, 12, "Acara ini tidak tersedia di wilayah Anda", ""));
    show(6, LiveEventType::liveEvent, false);
    ASSERT_TRUE(
        loop().runUntil([&] { return window->rootViewController()->presentedViewController() != nullptr; },
                        support::kWaitTimeoutSeconds));
    auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(
        window->rootViewController()->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("Acara ini tidak tersedia di wilayah Anda"));
    EXPECT_TRUE(screen->outlets().errorConnectionView->isHidden());
    EXPECT_TRUE(drain());
    EXPECT_TRUE(requested("/api/v3/live-event"));
}

TEST_F(LiveEventScreenTest, UpcomingCountdownStopsAtZero) {
    link(601, detailsOf(601, kVod, "upcoming_event", 1000 + 300, 1000));
    show(601, LiveEventType::liveEvent, false);
    ASSERT_TRUE(loop().runUntil([&] { return screen->type() == LiveEventType::upcomingEvent; },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(screen->outlets().timerLbl->text(), "Coming Soon");
    loop().advance(1);
    EXPECT_EQ(screen->outlets().timerLbl->text(), "Coming Soon 00:05:00");
    loop().advance(1);
    EXPECT_EQ(screen->outlets().timerLbl->text(), "Coming Soon 00:04:59");
    loop().advance(299);
    EXPECT_EQ(screen->outlets().timerLbl->text(), "Playing Now");
    ASSERT_TRUE(loop().runUntil([&] { return screen->player()->state().link.has_value(); },
                                support::kWaitTimeoutSeconds));
}

TEST_F(LiveEventScreenTest, StickyMessageHidesAndAsksAgainAfterItsTime) {
    link(501, detailsOf(501, kLive, "now_playing_event", 10, 10));
    show(501, LiveEventType::liveEvent, false);
    EXPECT_TRUE(drain());
    StickyModel sticky;
    sticky.data =
        DataSticky{31, "Kopi Senja", "Diskon 20%", "program", 12, std::nullopt, "Sponsored by", 1090, 1000};
    screen->applyStickyMessage(sticky);
    EXPECT_FALSE(screen->sticky().bar()->isHidden());
    EXPECT_EQ(screen->sticky().text(), "Sponsored by Kopi Senja Diskon 20%");
    const auto stickyBefore = requested("/api/v1/sticky-message/501");
    loop().advance(89);
    EXPECT_FALSE(screen->sticky().bar()->isHidden());
    loop().advance(1);
    EXPECT_TRUE(screen->sticky().bar()->isHidden());
    EXPECT_EQ(screen->sticky().timer(), nullptr);
    EXPECT_EQ(requested("/api/v1/sticky-message/501"), stickyBefore + 1) << "asked again at its end";

    // A message already over shows nothing and starts no timer.
    sticky.data->endDate = 1000;
    screen->applyStickyMessage(sticky);
    EXPECT_TRUE(screen->sticky().bar()->isHidden());
    EXPECT_EQ(screen->sticky().timer(), nullptr);
    EXPECT_TRUE(drain());
}

TEST_F(LiveEventScreenTest, ChatOpensForASignedInViewer) {
    ProfileModel profile;
    profile.data = DataProfileModel{};
    profile.data->id = 5;
    profile.data->displayName = "6281234567890";
    ProfileStore::write(profile);
    link(501, detailsOf(501, kLive, "now_playing_event", 10, 10));
    service().get("/api/v1/agreement/live-chat/status",
                  ScriptedAnswer::jsonText(R"({"data":{"is_signed":true},)" + kScreenOk + "}"));
    show(501, LiveEventType::liveEvent, false);
    EXPECT_TRUE(drain());
    screen->openLiveChat();
    ASSERT_TRUE(loop().runUntil([&] { return screen->chat().panel()->lines.size() == 3; },
                                support::kWaitTimeoutSeconds));
    EXPECT_FALSE(screen->chat().panel()->isHidden());
    EXPECT_TRUE(screen->chat().panel()->tncView->isHidden());
    EXPECT_EQ(screen->chat().panel()->lines.front().name, std::optional<std::string>("rina"));
    EXPECT_EQ(screen->chat().barHeight(), 0);

    // The channel's change feed waits for the next line; another viewer's line, when it comes, is
    // shown after the others.
    ASSERT_EQ(service().heldRequests().size(), 1u);
    service().get("/docstore/v1/changes?collection=chat501&since=4&wait=20",
                  ScriptedAnswer::heldUntilReleased());
    ASSERT_EQ(
        service().release("/docstore/v1/changes",
                          ScriptedAnswer::jsonText(R"({"changes":[{"id":"le-4","fields":{"u":"tono",)"
                                                   R"("m":"Mantap","i":"","ts":1765900090000}}],"seq":4})")),
        1u);
    ASSERT_TRUE(drain());
    ASSERT_EQ(screen->chat().panel()->lines.size(), 4u);
    EXPECT_EQ(screen->chat().panel()->lines.back().name, std::optional<std::string>("tono"));
    EXPECT_EQ(service().heldRequests().size(), 1u) << "the feed is followed again";

    // A refused line keeps the typed text; a taken one empties the field.
    // The line as sent: the typed text as it stands, the viewer's number cut to its first nine digits.
    const std::string line = R"({"avatar":"","msg":" halo ","user":"628123456"})";
    service().post("/api/v1/chat/501", line, ScriptedAnswer::statusBlock(200, 3, "Terlalu cepat", ""), 1);
    screen->chat().panel()->textField->setText(" halo ");
    screen->sendChatMessage();
    ASSERT_TRUE(drain());
    EXPECT_EQ(requested("/api/v1/chat/501"), 1u);
    EXPECT_EQ(screen->chat().panel()->textField->text(), " halo ");
    service().post("/api/v1/chat/501", line, ScriptedAnswer::statusBlock(200, 0, "", ""), 1);
    screen->sendChatMessage();
    ASSERT_TRUE(loop().runUntil([&] { return screen->chat().panel()->textField->text().empty(); },
                                support::kWaitTimeoutSeconds));

    screen->hideLiveChat();
    EXPECT_TRUE(screen->chat().panel()->isHidden());
    EXPECT_EQ(screen->chat().barHeight(), 44);
    EXPECT_TRUE(drain());
}

// Opened from the event list, the page is held only by the navigation stack: the player's back
// button pops it, which releases it. Nothing may run on the page after that (the sanitizer build
// reports any use of it), and its timers go with it.
TEST_F(LiveEventScreenTest, ThePlayersBackButtonLeavesThePageWithoutTouchingItAfterwards) {
    link(501, detailsOf(501, kLive, "now_playing_event", 10, 10));
    auto list = std::make_shared<platform::UIViewController>();
    auto navigation = std::make_shared<platform::UINavigationController>(list);
    window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    std::weak_ptr<LiveEventNewViewController> page;
    {
        auto opened = LiveEventNewViewController::instantiate(501, LiveEventType::liveEvent, false);
        page = opened;
        navigation->pushViewController(opened, true);
    }
    platform::CATransaction::flush();
    ASSERT_TRUE(loop().runUntil([&] { return page.lock()->player()->state().link.has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
    StickyModel sticky;
    sticky.data =
        DataSticky{31, "Kopi Senja", "Diskon 20%", "program", 12, std::nullopt, "Sponsored by", 1090, 1000};
    page.lock()->applyStickyMessage(sticky);
    ASSERT_NE(page.lock()->sticky().timer(), nullptr);

    // A tap on the video shows the player's controls.
    platform::UIView* video = platform::ViewQuery::find("#player.video");
    ASSERT_NE(video, nullptr);
    platform::TapSimulator::tap(*video);
    platform::CATransaction::flush();
    platform::UIView* back = platform::ViewQuery::find("#player.back");
    ASSERT_NE(back, nullptr);
    platform::TapSimulator::tap(*back);
    loop().advance(0);
    EXPECT_EQ(navigation->topViewController(), list.get());
    EXPECT_TRUE(page.expired());
    const auto stickyBefore = requested("/api/v1/sticky-message/501");
    loop().advance(120);
    EXPECT_EQ(requested("/api/v1/sticky-message/501"), stickyBefore)
        << "the sticky timer ended with the page";
}

TEST(LiveEventChatPanelTest, HeightAboveTheKeyboard) {
    const struct {
        double keyboard, screen, height;
    } cases[] = {
        {336, 812, 176}, // as computed
        {336, 667, 95},  // 31 is raised to the smallest panel
        {336, 760, 145}, // 124 is in the band that takes 145
        {200, 780, 255}, // 280 is in the band that takes 255
        {200, 900, 400},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LiveEventChat::chatPanelHeight(c.keyboard, c.screen), c.height)
            << c.keyboard << " " << c.screen;
    }
}

TEST_F(LiveEventScreenTest, SignedOutViewerGetsTheSignInPrompt) {
    link(501, detailsOf(501, kLive, "now_playing_event", 10, 10));
    show(501, LiveEventType::liveEvent, false);
    EXPECT_TRUE(drain());
    screen->openLiveChat();
    EXPECT_FALSE(screen->chat().panel()->loginView->isHidden());
    EXPECT_TRUE(screen->chat().panel()->tncView->isHidden());
    // Sharing before anything is known.
    auto fresh = LiveEventNewViewController::instantiate(std::nullopt, LiveEventType::liveEvent, false);
    EXPECT_EQ(fresh->shareText(), "Now Playing - N/A\n");
}

} // namespace
} // namespace orvo::testing
