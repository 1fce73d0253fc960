/*
 * Runs the real live event home screen, built by its module builder and placed in a window,
 * against scripted server answers. A test scripts the three lists with route() and then calls
 * show(), which waits until no list is loading; after that it reads the grid, the presenter's
 * state and the error view, pulls to refresh or taps a tile. Sections 0, 1 and 2 of the grid are
 * the live, upcoming and past lists. Routes must be in place before show(), since the requests go
 * out while it runs. The clock is virtual, so a test moves the countdown by advancing it.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventHomeItemCollectionViewCell.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/UIKitFixture.hpp"

#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

const std::string kHomeOk = R"("status":{"code":0,"message_client":"","message_server":""})";
const std::string kHomeMeta =
    R"("meta":{"pagination":{"current_page":1,"per_page":20,"total":3,"total_page":1},"image_path":"https://img.orvo.example/","video_path":""})";

constexpr const char* kLivePath = "/api/v1/now-playing-event";
constexpr const char* kListPaths[] = {kLivePath, "/api/v1/upcoming-event", "/api/v1/past-event"};

// Ids count up from firstId, so listOf(3, 1) holds events 1, 2 and 3. A count of 0 still gives
// code 0 with an empty array, which differs from a list answered with code 1.
ScriptedAnswer listOf(int count, std::int64_t firstId) {
    std::string items;
    for (int i = 0; i < count; ++i) {
        items += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(firstId + i) +
                 R"(,"content_name":"Event )" + std::to_string(firstId + i) +
                 R"(","live_at":3700,"current_date":0,"landscape_image":"/e.jpg"})";
    }
    return ScriptedAnswer::jsonText("{\"data\":[" + items + "]," + kHomeMeta + "," + kHomeOk + "}");
}

class LiveEventHomeTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock();
    }

    void TearDown() override {
        // Downloads the screens started (pictures, streams) land before the next test's log.
        EXPECT_TRUE(drain());
        // window is null in a test that never called show(), such as the countdown one. Otherwise
        // the screen is taken out of the window before both are released, and the UIKit state is
        // reset after that.
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        home.reset();
        support::resetUIKit();
        ScriptedAppFixture::TearDown();
    }

    // Each list is asked for its first page of 20 with the device id, the live one for the events
    // not on air.
    void route(const std::string& path, ScriptedAnswer answer) {
        const std::string query = "?appierid=" + deviceIdentifier() + "&length=20&page=1" +
                                  (path == kLivePath ? "&type=non%20on%20air" : "");
        service().get(path + query, std::move(answer));
    }
    // The requests for the three lists so far.
    std::size_t listRequests() {
        // Counts by path without the query, over everything since SetUp(): 3 after show() and 6
        // after one pull.
        std::size_t count = 0;
        for (const char* path : kListPaths) {
            count += service().requestsTo("GET", path).size();
        }
        return count;
    }

    // Builds the module, shows it in a navigation controller and lands the three answers.
    void show() {
        // The tiles' pictures: any answer will do.
        service().get("/300/e.jpg", ScriptedAnswer::text("", 404));
        home = ModuleBuilder::createLiveEventHomeModule();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(std::make_shared<platform::UINavigationController>(home));
        window->makeKeyAndVisible();
        // Commits the pending layout of the new window before the answers are awaited; the flush
        // at the end does the same for what the answers changed, so that a test reads a settled
        // grid.
        platform::CATransaction::flush();
        ASSERT_TRUE(support::drainAfter([&] { return !home->presenter->state().isLoading(); }));
        EXPECT_EQ(listRequests(), 3u);
        platform::CATransaction::flush();
    }

    platform::UICollectionView& grid() { return *home->collectionEventView.get(); }
    bool errorShown() { return !home->stackViewError.get()->isHidden(); }

    std::shared_ptr<LiveEventHomeViewController> home;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(LiveEventHomeTest, ThreeListsInTheirSections) {
    route(kLivePath, listOf(3, 1));
    route("/api/v1/upcoming-event", listOf(0, 10));
    route("/api/v1/past-event", listOf(5, 20));
    show();
    EXPECT_EQ(grid().numberOfItems(0), 3);
    EXPECT_EQ(grid().numberOfItems(1), 0);
    EXPECT_EQ(grid().numberOfItems(2), 5);
    EXPECT_EQ(home->presenter->state().live.title, std::optional<std::string>("Now Playing"));
    EXPECT_EQ(home->presenter->state().missed.title, std::optional<std::string>("Past Events"));
    // A section without events gets a header of height 0, so its title takes no room, while a
    // filled one gets 50.
    EXPECT_EQ(home->referenceSizeForHeader(grid(), 1)->height, 0);
    EXPECT_EQ(home->referenceSizeForHeader(grid(), 2)->height, 50);
    const auto live = *home->sizeForItem(grid(), {0, 0});
    const auto past = *home->sizeForItem(grid(), {2, 0});
    EXPECT_EQ(live.width, past.width);
    // Both tiles are equally wide, and a live tile is 37 taller. At a width of 300 that makes 168
    // for a past tile and 205 for a live one.
    EXPECT_DOUBLE_EQ(live.height - past.height, 37);
    EXPECT_DOUBLE_EQ(past.height, past.width / 300 * 168);
    EXPECT_FALSE(errorShown());

    // The live list was asked for by its exact query (route()): the first page of 20, "non on air"
    // encoded as a value.
    EXPECT_EQ(service().requestsTo("GET", kLivePath).size(), 1u);
}

// Every list failing the same way: the error state, the indicator stopped, the pull still there.
TEST_F(LiveEventHomeTest, FailureTable) {
    const struct {
        const char* name;
        ScriptedAnswer answer;
    } cases[] = {
        {"code 1", ScriptedAnswer::statusBlock(200, 1, "Kosong", "")},
        {"code 5", ScriptedAnswer::statusBlock(200, 5, "Gagal", "")},
        {"no status", ScriptedAnswer::jsonText(R"({"data":[]})")},
        {"undecodable", ScriptedAnswer::jsonText(R"({"data":[{"id":"1"}]})")},
        {"transport", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost)},
    };
    // Code 1 from a single list would be no error; here it counts as one because all three lists
    // answer with it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* path : kListPaths) {
            route(path, c.answer);
        }
        show();
        EXPECT_FALSE(home->indicatorEventView.get()->isAnimating());
        EXPECT_FALSE(home->pullDownRefresh->isRefreshing());
        EXPECT_FALSE(grid().isHidden());
        EXPECT_TRUE(errorShown());
        EXPECT_EQ(grid().numberOfItems(0), 0);
        // A pull asks for all three again.
        home->pullDownRefresh->simulatePull();
        ASSERT_TRUE(support::drainAfter([&] { return !home->presenter->state().isLoading(); }));
        EXPECT_EQ(listRequests(), 6u);
        // Each case needs a fresh service, window and request count, so the fixture is torn down
        // and set up by hand. The last SetUp() is matched by the TearDown() that the test
        // framework calls.
        TearDown();
        SetUp();
    }
}

// One list answering code 1 keeps the others on screen without the error state.
TEST_F(LiveEventHomeTest, OneEmptyListIsNoError) {
    route(kLivePath, ScriptedAnswer::statusBlock(200, 1, "Kosong", ""));
    route("/api/v1/upcoming-event", listOf(2, 10));
    route("/api/v1/past-event", listOf(1, 20));
    show();
    // Code 1 is kept on the live list, but with events in the other two it is not shown as an
    // error.
    EXPECT_FALSE(errorShown());
    EXPECT_EQ(home->presenter->state().live.code, std::optional<std::int64_t>(1));
    EXPECT_EQ(grid().numberOfItems(1), 2);
}

TEST_F(LiveEventHomeTest, AllListsEmptyShowTheErrorState) {
    for (const char* path : kListPaths) {
        route(path, ScriptedAnswer::statusBlock(200, 1, "Kosong", ""));
    }
    show();
    EXPECT_EQ(grid().numberOfItems(0), 0);
    EXPECT_TRUE(errorShown());
}

TEST_F(LiveEventHomeTest, TapOpensTheTappedEvent) {
    route(kLivePath, listOf(3, 1));
    route("/api/v1/upcoming-event", ScriptedAnswer::statusBlock(200, 1, "Kosong", ""));
    route("/api/v1/past-event", listOf(0, 20));
    show();
    // An opened page asks for its event's link once shown, and refused, for the tab lists.
    for (int id : {3, 0}) {
        service().get("/api/v1/live-event/" + std::to_string(id) + "/url?appierid=" + deviceIdentifier(),
                      ScriptedAnswer::statusBlock(200, 5, "", ""));
    }
    service().get("/api/v3/live-event", ScriptedAnswer::statusBlock(200, 5, "", ""));
    service().get("/api/v1/get-ads-duration", ScriptedAnswer::fixtureBody("player/ads-duration.json"));
    // Rows count from 0, so row 2 of a list that starts at id 1 is event 3.
    home->didSelectItem(grid(), {0, 2});
    auto* pushed =
        dynamic_cast<LiveEventNewViewController*>(home->navigationController()->topViewController());
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->selectedEventId(), std::optional<std::int64_t>(3));
    EXPECT_EQ(pushed->type(), LiveEventType::liveEvent);
    EXPECT_FALSE(pushed->shouldTryOtherApiOnError());
    EXPECT_TRUE(pushed->isShouldShowLiveTabs());
    EXPECT_FALSE(pushed->isShouldShowUpcomingTabs());
    EXPECT_FALSE(pushed->isShouldShowMissedTabs());

    // A section whose list answered code 1 opens event 0 on the live tab.
    home->didSelectItem(grid(), {1, 0});
    pushed = dynamic_cast<LiveEventNewViewController*>(home->navigationController()->topViewController());
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->selectedEventId(), std::optional<std::int64_t>(0));
    EXPECT_EQ(pushed->type(), LiveEventType::liveEvent);
}

TEST_F(LiveEventHomeTest, TileCountdownStopsAtZero) {
    service().get("/300", ScriptedAnswer::text("", 404)); // the tile's picture, of an event without one
    LiveEventHomeItemCollectionViewCell tile;
    tile.meta = MetaEventHome{{}, "https://img/", ""};
    tile.type = LiveEventType::upcomingEvent;
    DataEventHome event;
    // The countdown starts from liveAt minus currentDate: 3700 seconds, or 1 hour, 1 minute and 40
    // seconds.
    event.liveAt = 3700;
    event.currentDate = 0;
    tile.setData(event);
    EXPECT_EQ(tile.lblComingEvent->text(), "COMING SOON");
    // The first tick shows the full 3700 seconds and each later one takes a second off, so after n
    // seconds the tile shows 3700 - (n - 1).
    loop().advance(1);
    EXPECT_EQ(tile.lblComingEvent->text(), "COMING SOON 01:01:40");
    loop().advance(1);
    EXPECT_EQ(tile.lblComingEvent->text(), "COMING SOON 01:01:39");
    // By now 3642 seconds have passed, so 3700 - 3641 leaves 59, printed without the hours.
    loop().advance(3640);
    EXPECT_EQ(tile.lblComingEvent->text(), "COMING SOON 00:59");
    // At 3701 seconds the count reaches 0 and the text changes; further ticks leave it there
    // instead of counting below zero.
    loop().advance(59);
    EXPECT_EQ(tile.lblComingEvent->text(), "PLAYING NOW");
    loop().advance(5);
    EXPECT_EQ(tile.lblComingEvent->text(), "PLAYING NOW");
    // The address joins the image base, 300 and the event's own path. For an event without a
    // picture it ends at 300, which is the address scripted at the start of the test.
    EXPECT_EQ(LiveEventHomeItemCollectionViewCell::imageAddress(*tile.meta,
                                                                DataEventHome{.landscapeImage = "/p.jpg"}),
              "https://img/300/p.jpg");
    // The name read for a missed event is past_event; the enum's own wording is not accepted.
    EXPECT_EQ(liveEventType("past_event"), LiveEventType::missedEvent);
    EXPECT_EQ(liveEventType("missed_event"), std::nullopt);
}

} // namespace
} // namespace orvo::testing
