#include "Classes/CustomView/LiveChat/LiveChatCell.hpp"
#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"
#include "Classes/CustomView/LiveChat/LiveChatOverlayView.hpp"
#include "Classes/CustomView/LiveChat/LiveChatUnreadCell.hpp"
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarViewController.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpController.hpp"
#include "Classes/UI/LiveTV/ItemLive/ItemLiveController.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/LazyPersistentContainer.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"

#include "demo_service/Response.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIBackgroundTasks.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// Stands in for the application object that owns the schedule cache.
class LiveScheduleCacheOwner : public PersistentContainerOwner {
public:
    std::shared_ptr<platform::PersistentContainer> persistentContainer() override { return container.get(); }
    LazyPersistentContainer container;
};

class LiveTVScreenTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock();
        CoreDataUtil::resetShared();
        cacheOwner = std::make_shared<LiveScheduleCacheOwner>();
        CoreDataUtil::shared(cacheOwner)
            .saveChannels("ChannelEntity", "orvo", {{1, "00:00", "23:59", "Sepanjang Hari", std::nullopt}});
    }

    void TearDown() override {
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        screen.reset();
        CoreDataUtil::resetShared();
        support::resetUIKit();
        // The document store outlives the test: channel 1's chat is open again for the next one.
        demo().documentStore().add("statusChat", "1", {{"isActive", true}});
        AppServiceFixture::TearDown();
    }

    // Shows the screen in a navigation controller and waits for the live page's own requests:
    // its channel's link and the chat status.
    void show(const std::string& tab = "1") {
        open(tab);
        ASSERT_TRUE(loop().runUntil([&] { return linkRequests() >= 1; }, support::kWaitTimeoutSeconds));
        EXPECT_TRUE(drain());
    }

    // Shows the screen in a navigation controller, opened on the catch-up `openedCatchUp` if given.
    void open(const std::string& tab, std::optional<std::int64_t> openedCatchUp = std::nullopt) {
        screen = LiveTVViewController::instantiate(tab, false, openedCatchUp);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(std::make_shared<platform::UINavigationController>(screen));
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        loop().advance(0);
        platform::CATransaction::flush();
    }

    // Shows the catch-up page on another day than today, which lists every programme of the day
    // (nine), and lets the requests of its loading land (it applies the channel again, which asks
    // for its live stream).
    void showCatchUpDay() {
        platform::UserDefaults::standard().setString("selectedDate", "04 January 2022");
        show();
        screen->outlets().contentTabBar->itemButton(1)->sendActions(platform::touchUpInside);
        loop().advance(0);
        platform::CATransaction::flush();
        const auto& page = *screen->outlets().catchUpPage;
        ASSERT_TRUE(loop().runUntil(
            [&] { return page.state().itemScheduleModel && page.state().itemScheduleModel->size() == 9; },
            support::kWaitTimeoutSeconds));
        ASSERT_TRUE(drain());
    }

    std::size_t linkRequests() {
        std::size_t count = 0;
        for (const auto& request : demo().requests()) {
            count += request.path.find("/live-event/") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    bool requested(const std::string& path) {
        for (const auto& request : demo().requests()) {
            if (request.path == path) {
                return true;
            }
        }
        return false;
    }

    void signIn() {
        ProfileModel profile;
        profile.data = DataProfileModel{};
        profile.data->id = 5;
        profile.data->displayName = "Rina";
        ProfileStore::write(profile);
        // The screen rereads the profile each time it appears.
        screen->viewWillAppear(false);
    }

    std::shared_ptr<LiveScheduleCacheOwner> cacheOwner;
    std::shared_ptr<LiveTVViewController> screen;
    std::shared_ptr<platform::UIWindow> window;
};

// From the tab bar: channel 1, "chat1", the live page first with "LIVE" selected; the live page
// lists the cached programme and asks for channel 1's link.
TEST_F(LiveTVScreenTest, OpensOnTheFirstChannelsLivePage) {
    show();
    EXPECT_EQ(screen->channelType(), "chat1");
    EXPECT_EQ(screen->outlets().channelTabBar->selectedIndex(), 0u);
    EXPECT_EQ(screen->outlets().contentTabBar->selectedIndex(), 0u);
    ASSERT_EQ(screen->outlets().pageControl->viewControllers().size(), 1u);
    EXPECT_EQ(screen->outlets().pageControl->viewControllers().front(), screen->outlets().livePage);
    EXPECT_TRUE(requested("/api/v1/live-event/1/url"));
    ASSERT_TRUE(screen->outlets().livePage->state().itemChannelsModel);
    EXPECT_EQ(screen->outlets().livePage->state().itemChannelsModel->size(), 1u);
    EXPECT_EQ(screen->programTitleLive(), "Sepanjang Hari");
}

// A stored channel is applied once, then emptied; the live page's own call applies the tab.
TEST_F(LiveTVScreenTest, AStoredChannelIsAppliedOnce) {
    Defaults::set(DefaultsKeys::selectedChannel, std::string("3"));
    show("3");
    EXPECT_EQ(Defaults::get(DefaultsKeys::selectedChannel), std::optional<std::string>(""));
    EXPECT_EQ(screen->outlets().channelTabBar->selectedIndex(), 2u);
    EXPECT_EQ(screen->channelType(), "chat3");
    EXPECT_EQ(screen->outlets().livePage->state().channelTypeDelegate, "3");
    EXPECT_EQ(screen->outlets().livePage->state().selectedTvId, 3);
    EXPECT_TRUE(requested("/api/v1/live-event/3/url"));
}

// A switch: the new channel's chat and link, its two events, no stored day, chat closed and the
// live page back; the same tab again does nothing.
TEST_F(LiveTVScreenTest, AChannelSwitchSendsItsEventsAndResetsThePage) {
    show();
    Defaults::set(DefaultsKeys::selectedDate, std::string("16 December 2026"));
    screen->outlets().contentTabBar->setSelectedItem(1, false);
    platform::AnalyticsService::shared().clearCalls();
    demo().clearRequests();
    screen->outlets().channelTabBar->itemButton(1)->sendActions(platform::touchUpInside);
    loop().advance(0);
    ASSERT_TRUE(
        loop().runUntil([&] { return requested("/api/v1/live-event/2/url"); }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
    EXPECT_EQ(screen->liveTvTabSelected(), 2);
    EXPECT_EQ(screen->channelType(), "chat2");
    EXPECT_FALSE(Defaults::get(DefaultsKeys::selectedDate));
    EXPECT_TRUE(screen->chatPanel()->isHidden());
    EXPECT_EQ(screen->outlets().contentTabBar->selectedIndex(), 0u);
    EXPECT_EQ(screen->outlets().pageControl->viewControllers().front(), screen->outlets().livePage);
    const auto events = platform::AnalyticsService::shared().calls("logEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "livetv_channel_clicked");
    EXPECT_EQ(events[1].name, "channel_clicked");
    const auto screens = platform::AnalyticsService::shared().calls("setScreenName");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].name, "livetv/Kavi");

    platform::AnalyticsService::shared().clearCalls();
    screen->outlets().channelTabBar->itemButton(1)->sendActions(platform::touchUpInside);
    loop().advance(0);
    EXPECT_TRUE(platform::AnalyticsService::shared().calls("logEvent").empty());
}

// A link refused with code 12 ends playback and shows the error view, then the service's text.
TEST_F(LiveTVScreenTest, ALinkRefusedWithCode12ShowsTheErrorView) {
    show("4");
    auto* root = window->rootViewController().get();
    ASSERT_TRUE(loop().runUntil([&] { return root->presentedViewController() != nullptr; },
                                support::kWaitTimeoutSeconds));
    auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("Siaran ini tidak tersedia di wilayah Anda"));
    EXPECT_FALSE(screen->outlets().errorConnectionView->isHidden());
    EXPECT_TRUE(screen->outlets().FPlayerView->isHidden());
}

// A recording played from the catch-up page shows next and previous by its row; a tap on a shown
// button plays the neighbouring row, and the day's list answered again while it plays keeps them.
TEST_F(LiveTVScreenTest, CatchUpNextAndPreviousFollowTheRowPlaying) {
    ASSERT_NO_FATAL_FAILURE(showCatchUpDay());
    auto& page = *screen->outlets().catchUpPage;
    auto& player = *screen->player();
    // Plays a row (by `act`) and waits until its recording is a new item that plays.
    const auto plays = [&](const std::function<void()>& act, std::int64_t id) {
        const auto before = player.videoPlayer()->currentItem();
        act();
        return loop().runUntil(
            [&] {
                const auto now = player.videoPlayer()->currentItem();
                return page.state().selectedCatchup && page.state().selectedCatchup->id == id && now &&
                       now != before && player.state().kind == NPlayerType::catchup &&
                       player.videoPlayer()->timeControlStatus() ==
                           platform::AVPlayer::TimeControlStatus::playing;
            },
            support::kWaitTimeoutSeconds);
    };
    struct Case {
        int row;
        bool next, previous;
    };
    for (const auto& c : {Case{0, true, false}, Case{8, false, true}, Case{4, true, true}}) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(plays([&] { page.didTapRow(c.row); },
                          (*page.state().itemScheduleModel)[static_cast<std::size_t>(c.row)].id));
        EXPECT_EQ(player.state().kind, NPlayerType::catchup);
        EXPECT_EQ(player.controls().outlets().btnNext->isHidden(), !c.next);
        EXPECT_EQ(player.controls().outlets().btnPrev->isHidden(), !c.previous);
    }
    // The overlay lies inside the player, which was embedded before its area had a size.
    const auto area = player.view()->bounds();
    EXPECT_EQ(area.size.width, screen->outlets().FPlayerView->bounds().size.width);
    for (const auto* control : std::initializer_list<const platform::UIView*>{
             player.controls().outlets().titlePlayer.get(), player.controls().outlets().progressSlider.get(),
             player.controls().outlets().btnNext.get(), player.controls().outlets().btnPrev.get(),
             player.controls().outlets().btnFullscreen.get(),
             player.controls().outlets().lblTotalDuration.get()}) {
        const auto frame = control->frame();
        EXPECT_GE(frame.origin.x, 0);
        EXPECT_GE(frame.origin.y, 0);
        EXPECT_LE(frame.origin.x + frame.size.width, area.size.width);
        EXPECT_LE(frame.origin.y + frame.size.height, area.size.height);
    }

    demo().clearRequests();
    page.loadSchedule();
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_TRUE(drain());
    EXPECT_FALSE(player.controls().outlets().btnNext->isHidden());
    EXPECT_FALSE(player.controls().outlets().btnPrev->isHidden());

    const auto idOfRow = [&](std::size_t row) { return (*page.state().itemScheduleModel)[row].id; };
    ASSERT_TRUE(plays([&] { player.controls().outlets().btnPrev->sendActions(platform::touchUpInside); },
                      idOfRow(3)));
    ASSERT_TRUE(plays([&] { player.controls().outlets().btnNext->sendActions(platform::touchUpInside); },
                      idOfRow(4)));
    EXPECT_EQ(player.controls().outlets().titlePlayer->text(), (*page.state().itemScheduleModel)[4].title);
}

// Picking another recording ends the session of the one playing: its watch position is posted
// once, and the new recording's first start seeks to its own watch position.
TEST_F(LiveTVScreenTest, PickingAnotherRecordingPostsTheWatchPositionOfTheOneEnded) {
    ASSERT_NO_FATAL_FAILURE(showCatchUpDay());
    auto& page = *screen->outlets().catchUpPage;
    // Each recording's link: its own id and watch position, a 240-second stream.
    const auto rowId = [&](std::size_t row) { return (*page.state().itemScheduleModel)[row].id; };
    const std::int64_t watched[] = {0, 120};
    for (std::size_t row = 0; row < 2; ++row) {
        demo().addRoute("GET", "/api/v1/epg/" + std::to_string(rowId(row)),
                        demo_service::Response::json(boost::json::value{
                            {"data",
                             {{"id", 900 + row},
                              {"content_type", "catchup"},
                              {"url", "https://stream.orvo.example/media/vod/40/6/1000/index.m3u8"},
                              {"last_duration", watched[row]}}},
                            {"status", {{"code", 0}, {"message_client", ""}, {"message_server", ""}}}}));
    }
    auto& player = *screen->player();
    const auto seconds = [&] { return player.videoPlayer()->currentTime().seconds(); };
    const auto historyPosts = [&] {
        std::vector<std::string> bodies;
        for (const auto& request : demo().requests()) {
            if (request.path == "/api/v1/history") {
                bodies.push_back(request.body);
            }
        }
        return bodies;
    };
    const auto playsAt = [&](std::int64_t id, double at) {
        return loop().runUntil(
            [&] {
                return player.state().link && player.state().link->data &&
                       player.state().link->data->id == id && player.videoPlayer()->currentItem() &&
                       seconds() == at;
            },
            support::kWaitTimeoutSeconds);
    };

    page.didTapRow(0);
    ASSERT_TRUE(playsAt(900, 5)) << seconds(); // a watch position under 0:05 starts at 0:05
    player.videoPlayer()->seek(platform::CMTime::make(40, 1));
    ASSERT_TRUE(loop().runUntil([&] { return seconds() == 40; }, support::kWaitTimeoutSeconds));
    demo().clearRequests();

    page.didTapRow(1);
    EXPECT_TRUE(playsAt(901, 120)) << seconds();
    ASSERT_TRUE(drain());
    const auto posts = historyPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(boost::json::parse(posts[0]),
              boost::json::parse(R"({"id":900,"type":"catchup","last_duration":40})"));
}

// The content bar keeps its titles as given over a grey hairline; the channel bar shows its
// titles in capitals over a black one, and its items keep the names the events send.
TEST_F(LiveTVScreenTest, TheTabBarsShowTheirTitlesOverTheirDividers) {
    show();
    const auto titles = [](const platform::MDCTabBar& bar) {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < bar.items().size(); ++i) {
            shown.push_back(bar.itemButton(i)->title(platform::normal).value_or(""));
        }
        return shown;
    };
    EXPECT_EQ(titles(*screen->outlets().contentTabBar), (std::vector<std::string>{"LIVE", "Catch Up TV"}));
    EXPECT_EQ(titles(*screen->outlets().channelTabBar),
              (std::vector<std::string>{"ORVO", "KAVI", "PELO", "VARO"}));
    EXPECT_EQ(screen->outlets().channelTabBar->items().at(2).title, std::optional<std::string>("Pelo"));
    EXPECT_EQ(screen->outlets().contentTabBar->bottomDividerColor(),
              ColorController::hexStringToUIColor("5f5f5f"));
    EXPECT_EQ(screen->outlets().channelTabBar->bottomDividerColor(), platform::UIColor::black());
}

// "catchupNotif" stops the player and makes it a catch-up player with the title and id it carries;
// an id that is not a number leaves the player without one.
TEST_F(LiveTVScreenTest, TheCatchUpNotificationStopsThePlayerAsACatchUp) {
    show();
    auto& player = *screen->player();
    ASSERT_TRUE(loop().runUntil([&] { return player.videoPlayer()->currentItem() != nullptr; },
                                support::kWaitTimeoutSeconds));
    screen->showConnectionError();
    const struct {
        const char* id;
        std::optional<std::int64_t> expected;
    } cases[] = {{"812", 812}, {"abc", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        platform::NotificationCenter::defaultCenter().post(
            "catchupNotif",
            platform::UserInfo{{"title", std::string("Berita Malam")}, {"id", std::string(c.id)}});
        EXPECT_EQ(player.state().itemId, c.expected);
        EXPECT_EQ(player.state().kind, NPlayerType::catchup);
        EXPECT_EQ(player.videoPlayer()->currentItem(), nullptr);
        EXPECT_EQ(player.controls().outlets().titlePlayer->text(), "Berita Malam");
        EXPECT_TRUE(screen->outlets().errorConnectionView->isHidden());
        EXPECT_FALSE(screen->outlets().FPlayerView->isHidden());
    }
}

// Opened on a catch-up (a home banner's link): the "Catch Up TV" tab and page show and that
// recording's link is asked for; opened plainly, no recording is.
TEST_F(LiveTVScreenTest, OpenedOnACatchUpShowsTheCatchUpPageAndAsksForIt) {
    const auto recordingAsked = [&](std::int64_t id) {
        const std::string tail = "/epg/" + std::to_string(id);
        for (const auto& request : demo().requests()) {
            if (request.path.size() >= tail.size() &&
                request.path.compare(request.path.size() - tail.size(), tail.size(), tail) == 0) {
                return true;
            }
        }
        return false;
    };
    open("1", 31);
    ASSERT_TRUE(loop().runUntil([&] { return recordingAsked(31); }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
    EXPECT_EQ(screen->liveState().openedCatchUp, 31);
    EXPECT_EQ(screen->outlets().contentTabBar->selectedIndex(), 1u);
    ASSERT_EQ(screen->outlets().pageControl->viewControllers().size(), 1u);
    EXPECT_EQ(screen->outlets().pageControl->viewControllers().front(), screen->outlets().catchUpPage);
    EXPECT_TRUE(recordingAsked(31));

    window->setRootViewController(nullptr);
    demo().clearRequests();
    show("2");
    EXPECT_FALSE(screen->liveState().openedCatchUp);
    EXPECT_EQ(screen->outlets().contentTabBar->selectedIndex(), 0u);
    EXPECT_EQ(screen->outlets().pageControl->viewControllers().front(), screen->outlets().livePage);
    EXPECT_FALSE(recordingAsked(31));
}

// A swipe moves between the live and catch-up pages (none past either end) and the content tab
// follows the page it ends on.
TEST_F(LiveTVScreenTest, ASwipeBetweenThePagesMovesTheContentTab) {
    show("1");
    auto& pages = *screen->outlets().pageControl;
    using Direction = platform::UIPageViewControllerNavigationDirection;
    EXPECT_FALSE(pages.swipe(Direction::reverse)) << "nothing before the live page";
    ASSERT_TRUE(pages.swipe(Direction::forward));
    EXPECT_TRUE(drain());
    EXPECT_EQ(pages.viewControllers().front(), screen->outlets().catchUpPage);
    EXPECT_EQ(screen->outlets().contentTabBar->selectedIndex(), 1u);
    EXPECT_FALSE(pages.swipe(Direction::forward)) << "nothing after the catch-up page";
    ASSERT_TRUE(pages.swipe(Direction::reverse));
    EXPECT_TRUE(drain());
    EXPECT_EQ(pages.viewControllers().front(), screen->outlets().livePage);
    EXPECT_EQ(screen->outlets().contentTabBar->selectedIndex(), 0u);
}

// The player's full-screen button: in landscape the player takes the portrait width as its height
// and the sticky bar hides; back in portrait it is 260 high again.
TEST_F(LiveTVScreenTest, FullScreenFollowsTheOrientation) {
    show();
    auto& player = *screen->player();
    player.controls().outlets().btnFullscreen->sendActions(platform::touchUpInside);
    EXPECT_TRUE(screen->stickyBar().bar()->isHidden());
    EXPECT_EQ(screen->outlets().FPlayerView->frame().size.height,
              platform::UIScreen::main().bounds().size.width);
    player.controls().outlets().btnFullscreen->sendActions(platform::touchUpInside);
    EXPECT_EQ(screen->outlets().FPlayerView->frame().size.height, 260);
}

// The catch-up date list turns the device back to portrait as it opens over a full-screen player:
// back on the page after a day is picked, the player is 260 high again with its full-screen icon,
// and the pages lie between it and the bottom.
TEST_F(LiveTVScreenTest, TheDateListOverAFullScreenPlayerBringsThePageBackInPortrait) {
    show();
    auto& player = *screen->player();
    player.controls().outlets().btnFullscreen->sendActions(platform::touchUpInside);
    ASSERT_EQ(screen->outlets().FPlayerView->frame().size.height,
              platform::UIScreen::main().bounds().size.width);
    screen->outlets().contentTabBar->itemButton(1)->sendActions(platform::touchUpInside);
    loop().advance(0);
    platform::CATransaction::flush();
    screen->outlets().catchUpPage->showCalendar();
    auto& root = *window->rootViewController();
    ASSERT_TRUE(loop().runUntil([&] { return root.presentedViewController() != nullptr; },
                                support::kWaitTimeoutSeconds));
    auto* list = dynamic_cast<ItemCalendarViewController*>(root.presentedViewController().get());
    ASSERT_NE(list, nullptr);
    list->chooseRow(1);
    platform::CATransaction::flush();
    EXPECT_EQ(platform::UIDevice::current().orientation(), platform::UIDeviceOrientation::portrait);
    EXPECT_EQ(screen->outlets().FPlayerView->frame().size.height, 260);
    EXPECT_EQ(player.controls().outlets().btnFullscreen->image(platform::normal)->name(), "ic_fullscreen");
    EXPECT_EQ(screen->outlets().viewPage->frame().maxY(), screen->view()->bounds().height());
}

StickyModel stickyEndingIn(std::int64_t seconds) {
    StickyModel sticky;
    sticky.data = DataSticky{};
    sticky.data->id = 77;
    sticky.data->sponsorName = "Kopi";
    sticky.data->dataDescription = "Diskon";
    sticky.data->timeDiff = "Sponsored by";
    sticky.data->type = "program";
    sticky.data->currentDate = 1765900000;
    sticky.data->endDate = 1765900000 + seconds;
    sticky.status = StatusModel{0, "", ""};
    return sticky;
}

// 3725 s to go: shown for 3725 ticks with one background task, then hidden and asked for again
// for the same channel.
TEST_F(LiveTVScreenTest, TheStickyMessageCountsDownThenAsksAgain) {
    show();
    // The channel the sticky message is asked for is the one a stream played last.
    screen->playStream(true, "Kavi", std::string("2"), std::nullopt, {});
    EXPECT_EQ(screen->stickyChannel(), std::optional<std::int64_t>(2));
    demo().clearRequests();
    screen->getStickyMessageSuccess(stickyEndingIn(3725));
    EXPECT_FALSE(screen->stickyBar().bar()->isHidden());
    EXPECT_EQ(screen->stickyBar().label()->attributedText()->string(), "Sponsored by Kopi Diskon");
    EXPECT_EQ(platform::UIBackgroundTasks::shared().runningCount(), 1u);
    loop().advance(3724);
    EXPECT_FALSE(screen->stickyBar().bar()->isHidden());
    EXPECT_EQ(screen->stickyBar().now(), 1765900000 + 3724);
    EXPECT_FALSE(requested("/api/v1/sticky-message/2"));
    loop().advance(1);
    EXPECT_TRUE(screen->stickyBar().bar()->isHidden());
    EXPECT_EQ(screen->stickyBar().timer(), nullptr);
    EXPECT_EQ(platform::UIBackgroundTasks::shared().runningCount(), 0u);
    ASSERT_TRUE(
        loop().runUntil([&] { return requested("/api/v1/sticky-message/2"); }, support::kWaitTimeoutSeconds));

    // A message already over is never shown and starts nothing.
    screen->getStickyMessageSuccess(stickyEndingIn(0));
    EXPECT_TRUE(screen->stickyBar().bar()->isHidden());
    EXPECT_EQ(screen->stickyBar().timer(), nullptr);
}

bool within(const platform::CGRect& inner, const platform::CGRect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// In the open chat, at the simulator's and the usual phones' widths, a message longer than the bar
// keeps to one line inside the window (an ellipsis ends it) and its close button is inside the
// window where a tap reaches it.
TEST_F(LiveTVScreenTest, ALongStickyMessageStaysInsideTheWindow) {
    const platform::CGSize sizes[] = {{390, 844}, {320, 568}, {375, 812}, {428, 926}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.width);
        platform::UIScreen::main().configure(size, 3, {47, 0, 34, 0});
        show();
        signIn();
        screen->showChat();
        ASSERT_TRUE(drain()); // the service's own message has come and gone
        auto sticky = stickyEndingIn(600);
        sticky.data->sponsorName = "Kopi Nusantara";
        sticky.data->dataDescription = "Diskon 50% untuk penonton Orvo malam ini, pesan sekarang juga!";
        screen->getStickyMessageSuccess(sticky);
        platform::CATransaction::flush();

        const auto& bar = screen->stickyBar();
        ASSERT_FALSE(bar.bar()->isHidden());
        const auto bounds = window->bounds();
        const auto text = bar.label()->convert(bar.label()->bounds(), nullptr);
        const auto close = bar.closeButton()->convert(bar.closeButton()->bounds(), nullptr);
        EXPECT_TRUE(within(text, bounds)) << text.maxX();
        EXPECT_TRUE(within(close, bounds)) << close.maxX();
        EXPECT_LE(text.maxX(), close.minX());
        EXPECT_GT(bar.label()->sizeThatFits({0, 0}).width, text.size.width)
            << "the text is longer than the bar";
        EXPECT_EQ(bar.label()->numberOfLines(), 1);
        EXPECT_EQ(bar.label()->lineBreakMode(), platform::NSLineBreakMode::byTruncatingTail);
        EXPECT_EQ(window->hitTest({close.midX(), close.midY()}), bar.closeButton().get());

        bar.closeButton()->sendActions(platform::touchUpInside);
        EXPECT_TRUE(bar.bar()->isHidden());
        window->setRootViewController(nullptr);
        window.reset();
        screen.reset();
    }
}

// "isActive" as the text "true" counts as closed: no chat bar, and the chat button says so.
TEST_F(LiveTVScreenTest, OnlyABooleanTrueOpensTheChat) {
    demo().documentStore().add("statusChat", "1", {{"isActive", "true"}});
    show();
    EXPECT_TRUE(drain());
    EXPECT_TRUE(screen->outlets().livePage->outlets().liveChatView->isHidden());
    signIn();
    screen->outlets().livePage->outlets().liveChatButton->sendActions(platform::touchUpInside);
    auto* root = window->rootViewController().get();
    ASSERT_TRUE(loop().runUntil([&] { return root->presentedViewController() != nullptr; },
                                support::kWaitTimeoutSeconds));
    auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("No Live Chat"));
    EXPECT_TRUE(screen->chatPanel()->isHidden());
}

// Signed out: the sign-in overlay, no listener. Signed in: the terms first, then the chat lines,
// oldest first, from the channel's collection.
TEST_F(LiveTVScreenTest, ChatOpensOnItsOverlaysThenListens) {
    show();
    ASSERT_TRUE(
        loop().runUntil([&] { return !screen->outlets().livePage->outlets().liveChatView->isHidden(); },
                        support::kWaitTimeoutSeconds));
    screen->outlets().livePage->outlets().liveChatButton->sendActions(platform::touchUpInside);
    EXPECT_FALSE(screen->chatPanel()->isHidden());
    EXPECT_FALSE(screen->chatPanel()->loginView->isHidden());
    EXPECT_FALSE(screen->isChatListening());

    signIn();
    screen->openChat();
    ASSERT_TRUE(loop().runUntil([&] { return !screen->chatPanel()->tncView->isHidden(); },
                                support::kWaitTimeoutSeconds));
    screen->chatPanel()->tncView->loginButton()->sendActions(platform::touchUpInside);
    // The seeded lines are the oldest (the service keeps what earlier tests sent).
    ASSERT_TRUE(loop().runUntil([&] { return screen->chatPanel()->lines.size() >= 2; },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(screen->isChatListening());
    EXPECT_EQ(screen->chatPanel()->lines[0].name, std::optional<std::string>("rina"));
    EXPECT_EQ(screen->chatPanel()->lines[1].name, std::optional<std::string>("budi"));

    // The keyboard squeezes the panel; hiding the chat detaches the listener.
    platform::postKeyboardWillShow(300);
    const double screenHeight = platform::UIScreen::main().bounds().size.height;
    EXPECT_EQ(screen->chatPanel()->frame().size.height,
              LiveChatFeed::panelHeightAboveKeyboard(300, screenHeight, 0));
    platform::postKeyboardWillHide();
    EXPECT_EQ(screen->chatPanel()->frame(), screen->fullChatPanelFrame());
    screen->hideChat();
    EXPECT_FALSE(screen->isChatListening());
}

platform::QuerySnapshot chatLines(int count) {
    std::vector<platform::DocumentSnapshot> documents;
    for (int n = count; n > 0; --n) { // newest first, as the query orders them
        documents.push_back({"l" + std::to_string(n), boost::json::object{{"u", "u" + std::to_string(n)},
                                                                          {"m", "line " + std::to_string(n)},
                                                                          {"ts", 1765900000000 + n}}});
    }
    return platform::QuerySnapshot{platform::DocumentList(std::move(documents)), {}};
}

// Scrolled away from the end at 40 rows, then 45 lines: the badge says 5 and row 39 (the last line
// seen) carries the marker; 140 new lines read "99+".
TEST_F(LiveTVScreenTest, LinesArrivingWhileScrolledAwayAreCounted) {
    show();
    screen->chatPanel()->setHidden(false);
    screen->chatPanel()->tableView->setFrame({0, 0, 390, 100});
    screen->chatPanel()->showSnapshot(chatLines(40), std::nullopt);
    EXPECT_EQ(screen->chatPanel()->lines.front().chat, std::optional<std::string>("line 1"));
    EXPECT_EQ(screen->chatPanel()->lines.back().chat, std::optional<std::string>("line 40"));
    EXPECT_TRUE(screen->chatPanel()->isReachBottom) << "scrolled to the end, the list is at its end";
    screen->chatPanel()->tableView->setContentOffset({0, 0});
    screen->chatPanel()->scrollViewDidScroll(*screen->chatPanel()->tableView);
    ASSERT_FALSE(screen->chatPanel()->isReachBottom);
    EXPECT_EQ(screen->chatPanel()->lastChatCount, 40);
    EXPECT_FALSE(screen->chatPanel()->scrollToDownButton->isHidden());

    screen->chatPanel()->showSnapshot(chatLines(45), std::nullopt);
    EXPECT_EQ(screen->chatPanel()->unreadMessageCount, 5);
    EXPECT_FALSE(screen->chatPanel()->unreadView->isHidden());
    EXPECT_EQ(screen->chatPanel()->unreadLabel->text(), "5");
    auto marker = std::dynamic_pointer_cast<LiveChatUnreadCell>(
        screen->chatPanel()->cellForRow(*screen->chatPanel()->tableView, platform::IndexPath::forRow(39, 0)));
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->unreadLabel->text(), "5 Unread Messages");
    EXPECT_FALSE(std::dynamic_pointer_cast<LiveChatUnreadCell>(screen->chatPanel()->cellForRow(
        *screen->chatPanel()->tableView, platform::IndexPath::forRow(38, 0))));

    // The button brings the last line seen (the marker) back to the bottom of the list.
    auto& table = *screen->chatPanel()->tableView;
    screen->chatPanel()->scrollToDownButton->sendActions(platform::touchUpInside);
    EXPECT_EQ(table.rectForRow(platform::IndexPath::forRow(39, 0)).maxY() + table.contentInset().bottom -
                  table.contentOffset().y,
              table.bounds().height());
    EXPECT_FALSE(screen->chatPanel()->isReachBottom);

    screen->chatPanel()->showSnapshot(chatLines(180), std::nullopt);
    EXPECT_EQ(screen->chatPanel()->unreadLabel->text(), "99+");
}

// A row is as high as its line wrapped in the list's width: a long message shows whole on several
// lines, a short one keeps the one-line row, and the unread marker's row has room for its count.
TEST_F(LiveTVScreenTest, ALongChatLineWrapsInsideItsRow) {
    show();
    auto& panel = *screen->chatPanel();
    panel.setHidden(false);
    panel.tableView->setFrame({0, 0, 320, 400});
    std::vector<platform::DocumentSnapshot> documents = {
        {"b", boost::json::object{{"u", "andi"}, {"m", "Gol!"}, {"ts", 1765900000002}}},
        {"a", boost::json::object{{"u", "dewi"},
                                  {"m", "Nomor sepuluh mencetak gol lewat tendangan bebas dari luar kotak "
                                        "penalti, penjaga gawang tidak bergerak sama sekali"},
                                  {"ts", 1765900000001}}}};
    auto deliver = [&panel](std::vector<platform::DocumentSnapshot> lines) {
        panel.showSnapshot(platform::QuerySnapshot{platform::DocumentList(std::move(lines)), {}},
                           std::nullopt);
        platform::CATransaction::flush();
    };
    deliver(documents);
    auto& table = *panel.tableView;
    const struct {
        int row;
        bool wraps;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto* cell = dynamic_cast<LiveChatCell*>(table.cellForRow(platform::IndexPath::forRow(c.row, 0)));
        ASSERT_TRUE(cell);
        const auto row = table.rectForRow(platform::IndexPath::forRow(c.row, 0));
        const auto text = cell->lblChat->frame();
        EXPECT_EQ(row.size.height > 44, c.wraps);
        EXPECT_LE(text.maxX(), row.size.width);
        EXPECT_LE(text.maxY(), row.size.height);
        EXPECT_LE(cell->lblChat->sizeThatFits({text.size.width, 0}).height, text.size.height)
            << "shown whole";
    }

    // Scrolled away at 2 rows, a third line arrives: the marker row holds the text and the count.
    panel.isReachBottom = false;
    panel.lastChatCount = 2;
    documents.insert(documents.begin(),
                     {"c", boost::json::object{{"u", "rina"}, {"m", "Mantap"}, {"ts", 1765900000003}}});
    deliver(documents);
    auto* marker = dynamic_cast<LiveChatUnreadCell*>(table.cellForRow(platform::IndexPath::forRow(1, 0)));
    ASSERT_TRUE(marker);
    const auto row = table.rectForRow(platform::IndexPath::forRow(1, 0));
    EXPECT_LE(marker->lblChat->frame().maxY(), marker->unreadLabel->frame().minY());
    EXPECT_LE(marker->unreadLabel->frame().maxY(), row.size.height);
}

// A sent line (here by the field's return key) reaches the service; it shows once the store
// delivers it. Blank text is not sent.
TEST_F(LiveTVScreenTest, SendingGoesThroughTheServiceOnly) {
    show();
    signIn();
    screen->showChat();
    ASSERT_TRUE(loop().runUntil([&] { return screen->chatPanel()->lines.size() >= 2; },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
    const std::size_t before = screen->chatPanel()->lines.size();
    demo().clearRequests();
    screen->chatPanel()->textField->setText("   ");
    screen->chatPanel()->sendButton->sendActions(platform::touchUpInside);
    EXPECT_TRUE(drain());
    EXPECT_FALSE(requested("/api/v1/chat/1"));
    EXPECT_EQ(screen->chatPanel()->textField->text(), "   ");
    // The field takes up to 120 characters; its return key sends.
    auto& field = *screen->chatPanel()->textField;
    EXPECT_TRUE(screen->chatPanel()->shouldChangeCharacters(field, {119, 0}, "a"));
    EXPECT_FALSE(screen->chatPanel()->shouldChangeCharacters(field, {120, 0}, "a"));
    field.setText("Halo semua");
    screen->chatPanel()->textFieldShouldReturn(field);
    EXPECT_EQ(screen->chatPanel()->textField->text(), "");
    EXPECT_EQ(screen->chatPanel()->lines.size(), before);
    ASSERT_TRUE(loop().runUntil([&] { return screen->chatPanel()->lines.size() == before + 1; },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(screen->chatPanel()->lines.back().chat, std::optional<std::string>("Halo semua"));
    EXPECT_EQ(screen->chatPanel()->lines.back().name, std::optional<std::string>("Rina"));
}

} // namespace
} // namespace orvo::testing
