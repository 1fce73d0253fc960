/*
 * Drives the catch-up page inside a fake live-TV screen and checks its state, its table, the calls
 * the host recorded and whatever got presented. SetUp freezes the clock, opens the page and lets
 * its first load finish, so a test starts from an idle page and scripts the requests it causes.
 * The day to load travels through the "selectedDate" user default: tests write it, or let the
 * calendar write it, and the next load turns it into the date of the request. Most tests then go
 * through loadAnswering, which also checks that a load sends a single request.
 */
#include "CatchUpFakeHost.hpp"

#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"
#include "Classes/CustomView/InterfaceKit.hpp"

#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarViewController.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpController.hpp"
#include "Classes/UI/LiveTV/ItemLive/LiveTvCell.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "support/ScriptedAppFixture.hpp"

#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

// 5 January 2022, 14:30 UTC.
constexpr double kJan5At1430 = 1641393000.0;

// Ids count up from 900 in the order given, so {"10:00", "11:00"} yields 900 and 901, and a test
// can work out the link request of a row. The starts go into the JSON unescaped and also form the
// title and the share link.
std::string scheduleBody(const std::vector<std::string>& starts) {
    std::string rows;
    int id = 900;
    for (const auto& start : starts) {
        rows += std::string(rows.empty() ? "" : ",") + R"({"id":)" + std::to_string(id++) + R"(,"s":")" +
                start + R"(","e":"--","title":"At )" + start +
                R"(","share_link":"https://www.orvo.example/c/)" + start + R"("})";
    }
    return R"({"data":[)" + rows + R"(],"status":{"code":0,"message_client":"","message_server":""}})";
}

// The catch-up page in a fake live-TV screen shown in a window, on 5 January 2022 at 14:30 UTC.
class CatchUpPageTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        registerInterfaceKit();
        // Clock and time zone are fixed before the page exists, because its first load already
        // works out today's date from them. In another zone 14:30 UTC would be a different hour
        // and the expected rows would shift.
        loop().useVirtualClock(kJan5At1430);
        platform::TimeZone::setCurrent(platform::TimeZone::utc());
        host = std::make_shared<CatchUpFakeHost>();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        // Appearing asks for today's schedule of the first channel; let it answer first.
        service().get(scheduleOf("2022-01-05"), ScriptedAnswer::fixtureBody("livetv/epg-orvo.json"));
        // The page gets its host through open before its view is first used, since loading the
        // view already talks to the host. The rest follows the usual containment order: add the
        // child, add its view, then report the move.
        page = std::make_shared<ItemCatchUpController>();
        page->open(host.get(), 1);
        host->addChild(page);
        host->view()->addSubview(page->view());
        page->didMove(host.get());
        EXPECT_TRUE(drain());
        EXPECT_EQ(service().requests().size(), 1u);
        EXPECT_TRUE(page->outlets().loadingView->isHidden());
        // Forgets the opening request, so that tests count from zero.
        service().clear();
        platform::AnalyticsService::shared().configure();
    }

    // The analytics events sent since the last call, by name.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
            names.push_back(call.name);
        }
        // Emptying the record makes each call return only what came since the last one. Tests call
        // this once and drop the result just before the action they measure.
        platform::AnalyticsService::shared().clearCalls();
        return names;
    }

    // What the page presented, from itself or through its screen.
    platform::UIViewController* presented() const {
        // The page's own presentation wins and the host's is looked at only when there is none.
        // The result is null when neither presents, and it is a borrowed pointer, so it must not
        // be used after the controller is dismissed.
        if (page->presentedViewController()) {
            return page->presentedViewController().get();
        }
        return host->presentedViewController().get();
    }

    // The window lets go of the host first. The page was opened with a raw pointer to the host, so
    // the fixture drops its hold on the page before its hold on the host.
    void TearDown() override {
        window->setRootViewController(nullptr);
        window.reset();
        page.reset();
        host.reset();
        ScriptedAppFixture::TearDown();
    }

    // The first channel's schedule request for `date` as the query holds it.
    static std::string scheduleOf(const std::string& date) {
        // The date is pasted in as it stands, so a caller passes it already percent-encoded, as in
        // "No%20date". The channel is fixed, so this does not fit a page moved to another one.
        return "/api/v1/epg?date=" + date + "&channel=orvo&appierid=" + deviceIdentifier();
    }

    // Loads the schedule with `body` answering the first channel's schedule of `date` (the one
    // request the load may send).
    void loadAnswering(const std::string& body, const std::string& date) {
        service().get(scheduleOf(date), ScriptedAnswer::jsonText(body));
        // Counted beforehand so the check holds whatever was requested earlier. The ASSERT lines
        // below leave only this helper when they fail; the calling test carries on.
        const auto before = service().requests().size();
        page->loadSchedule();
        ASSERT_TRUE(drain());
        ASSERT_EQ(service().requests().size(), before + 1);
        ASSERT_TRUE(page->outlets().loadingView->isHidden());
    }

    // An absent schedule and an empty one both give no titles. A test that must tell them apart
    // looks at has_value itself.
    std::vector<std::string> rowTitles() const {
        std::vector<std::string> titles;
        for (const auto& entry : page->state().itemScheduleModel.value_or(std::vector<ItemScheduleModel>{})) {
            titles.push_back(entry.title);
        }
        return titles;
    }

    std::shared_ptr<CatchUpFakeHost> host;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<ItemCatchUpController> page;
};

TEST_F(CatchUpPageTest, LoadingRegistersWithTheHostAndTakesItsChannel) {
    EXPECT_EQ(host->registered, page.get());
    EXPECT_EQ(host->calls, std::vector<std::string>{"applyInitialChannel"});
    EXPECT_TRUE(page->outlets().loadingView->isHidden());
    ASSERT_TRUE(page->presenter());

    // The second page is opened with 0 while the host stands on channel 3. The expected id, name
    // and key all belong to channel 3, so they come from the host and not from the argument.
    host->channel = 3;
    auto other = std::make_shared<ItemCatchUpController>();
    other->open(host.get(), 0);
    // Asking for the view is enough to load the page; it is never added to a window.
    other->view();
    EXPECT_EQ(other->state().itemCatchUpTypeDelegate, "pelotv");
    EXPECT_EQ(other->state().itemCatchUpChannelId, 3);
    EXPECT_EQ(other->state().selectedChannelName, "Pelo");
}

TEST_F(CatchUpPageTest, TodayListsWhatStartedFromOneUpToTheHourBefore) {
    // At 14:30 the hours 1 to 13 remain. 00:30 is below the range, 14:00 is the running hour and
    // 15:00 is still to come. "7" would be in range as a number but has no minutes part, and
    // "ab:00" has no hour, so both are dropped.
    loadAnswering(scheduleBody({"00:30", "01:00", "13:00", "14:00", "15:00", "7", "ab:00"}), "2022-01-05");
    EXPECT_EQ(page->state().selectedDate, "05 January 2022");
    EXPECT_EQ(page->outlets().dateBtnTitle->title(platform::normal), "05 January 2022");
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"At 01:00", "At 13:00"}));
    EXPECT_EQ(page->outlets().tableView->numberOfRows(0), 2);
}

TEST_F(CatchUpPageTest, AnotherDayListsEverythingInServerOrder) {
    // The stored day is read in English whatever the device's language.
    platform::Locale::setCurrent(platform::Locale("id_ID"));
    platform::UserDefaults::standard().setString("selectedDate", "04 January 2022");
    loadAnswering(scheduleBody({"15:00", "00:30", "7"}), "2022-01-04");
    platform::Locale::resetCurrent();
    // The hour rule applies to today only: 15:00, 00:30 and even the malformed "7" stay, unsorted.
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"At 15:00", "At 00:30", "At 7"}));

    // A day without "data" shows no rows; a text that is no day still forms a request.
    service().clear();
    platform::UserDefaults::standard().setString("selectedDate", "Kemarin & co");
    // The unreadable day is replaced by the words "No date", so the space and the ampersand of the
    // stored text never reach the query.
    loadAnswering(R"({"status":{"code":0,"message_client":"","message_server":""}})", "No%20date");
    // The three rows of the load before must be gone, not merely left in place.
    EXPECT_FALSE(page->state().itemScheduleModel.has_value());
    EXPECT_EQ(page->outlets().tableView->numberOfRows(0), 0);
}

TEST_F(CatchUpPageTest, ARowPlaysItsRecordingInTheHostsPlayer) {
    platform::UserDefaults::standard().setString("selectedDate", "04 January 2022");
    loadAnswering(scheduleBody({"10:00", "11:00"}), "2022-01-04");
    // 901 is the id of the second programme, the row tapped below.
    service().get("/api/v1/epg/901?appierid=" + deviceIdentifier(),
                  ScriptedAnswer::jsonText(
                      R"({"data":{"id":901,"url":"https://stream.orvo.example/media/vod/3/6/1000/)"
                      R"(index.m3u8"},"status":{"code":0,"message_client":"","message_server":""}})"));
    const auto shown = page->cellForRow(*page->outlets().tableView, platform::IndexPath{0, 1});
    auto* cell = dynamic_cast<LiveTvCell*>(shown.get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lblTime->text(), "11:00 - --");
    takeEvents();
    // The tap is passed on with the index path the cell was given when it was built, as a tap on
    // the real row would be.
    page->didTapRow(*cell->indexRow);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"livetv_catchup_schedule_clicked", "catchup_clicked",
                                                      "livetv_catchup_schedule_play"}));
    ASSERT_TRUE(drain());
    // The first call is the applyInitialChannel recorded during SetUp; the second is the playback.
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls.back(), "playStream catchup At 11:00 1 901 1");
    EXPECT_EQ(page->state().selectedCatchup->id, 901);
    EXPECT_FALSE(host->playerView->isHidden());
    EXPECT_TRUE(host->errorView->isHidden());

    // Opened for one recording, the page asks for its link with a presenter of its own.
    host->calls.clear();
    // The selection is still the 11:00 programme, which is why the same title is expected without
    // another tap.
    page->requestCatchUpLink(901);
    ASSERT_TRUE(drain());
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls.back(), "playStream catchup At 11:00 1 901 1");

    // Rows outside the list are ignored.
    page->didSelectCatchUp(2);
    page->didSelectCatchUp(-1);
    EXPECT_EQ(page->state().selectedCatchup->id, 901);
}

TEST_F(CatchUpPageTest, ARefusedLinkShowsTheServersMessageOrTheNoDataDialog) {
    // Called directly, without a request. The host's views end up the other way round from a
    // successful play: player hidden, error shown.
    page->showLinkError(12, "Siaran ini tidak tersedia");
    auto* alert = dynamic_cast<platform::UIAlertController*>(host->presentedViewController().get());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), "Siaran ini tidak tersedia");
    EXPECT_TRUE(host->playerView->isHidden());
    EXPECT_FALSE(host->errorView->isHidden());
    alert->dismiss(false);

    page->showLinkError(0, "");
    const CustomDialogNoDataViewController* dialog = nullptr;
    // This dialog is searched for among the host's children, because it is added there and not
    // presented as the alert was.
    for (const auto& child : host->children()) {
        if (auto* shown = dynamic_cast<const CustomDialogNoDataViewController*>(child.get())) {
            dialog = shown;
        }
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleString, "Ouch! Something bad happened!\n\n");
    EXPECT_EQ(dialog->descString, "But fear not, you can still enjoy our other programs and have fun!");
}

TEST_F(CatchUpPageTest, ShareTextNamesTheChannelInCapitals) {
    // The two names differ on purpose: the share text must use "pelotv" in capitals and not the
    // display name "Pelo".
    page->setChannel(3, std::string("pelotv"), std::string("Pelo"));
    page->showScheduleList(std::vector<ItemScheduleModel>{
        {7, "10:00", "11:00", "Kabar", std::nullopt}, {8, "11:00", "12:00", "Siang", "https://o.example/s"}});
    ASSERT_EQ(page->state().itemScheduleModel->size(), 2u);
    takeEvents();
    page->shareCatchUp(1);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"livetv_share_catchup_clicked", "share_clicked"}));
    auto* sheet = dynamic_cast<platform::UIActivityViewController*>(presented());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->activityItems(),
              std::vector<std::string>{"Catch Up TV - PELOTV : Siang\nhttps://o.example/s"});
    // The first sheet has to go before the second share, otherwise presented() could still return
    // it.
    sheet->dismiss(false);
    page->shareCatchUp(0);
    sheet = dynamic_cast<platform::UIActivityViewController*>(presented());
    ASSERT_NE(sheet, nullptr);
    // A programme without a share link still gets the line break after its title, with nothing
    // behind it.
    EXPECT_EQ(sheet->activityItems(), std::vector<std::string>{"Catch Up TV - PELOTV : Kabar\n"});
}

TEST_F(CatchUpPageTest, PickingADayStoresItAndReloads) {
    loadAnswering(scheduleBody({"10:00"}), "2022-01-05");
    // Scripted before the calendar opens, because choosing a row starts the load by itself.
    service().get(scheduleOf("2022-01-04"), ScriptedAnswer::jsonText(scheduleBody({"09:00"})));
    page->showCalendar();
    auto* list = dynamic_cast<ItemCalendarViewController*>(presented());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->daysBackDate().size(), 7u);
    EXPECT_TRUE(list->rowIsCurrent(0));
    const auto before = service().requests().size();
    // Row 0 is today, so row 1 is one day back: 5 January becomes 4 January.
    list->chooseRow(1);
    // Read before the loop is drained, so the day must be stored as part of the choice itself and
    // not when the answer arrives.
    EXPECT_EQ(platform::UserDefaults::standard().string("selectedDate"), "04 January 2022");
    ASSERT_TRUE(drain());
    // The day picked is asked for (the script names 2022-01-04; today's is not scripted again).
    EXPECT_GT(service().requests().size(), before);
    EXPECT_TRUE(page->outlets().loadingView->isHidden());
}

} // namespace
} // namespace orvo::testing
