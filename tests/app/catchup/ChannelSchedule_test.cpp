/*
 * Tests the channel schedule from its live flags up to the finished screen. The flag pass and the
 * presenter's tab names are checked alone; the remaining tests run the module from NewLiveTVRouter
 * in a window against scripted answers. There a test builds its JSON with scheduleJson, shows the
 * page through showAnswering and waits on the loop until the state it needs is reached, since the
 * schedule, the live link and the player finish at different times. Programme ids are numbered
 * through all days, and that is how a row is tied to its link request and its title.
 */
#include "Classes/UI/LiveTV/NewLiveTV/ItemContentLiveTVCell.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/Model/LiveFlagPass.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVPresenter.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVRouter.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "kits/json/Decode.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "support/ScriptedAppFixture.hpp"
#include "support/UIKitFixture.hpp"

#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

// A programme with the service's live flag ('t' true, 'f' false, '-' absent).
std::string programme(int id, char live) {
    // The last digit of the id gives the start hour: 3 starts at 13:00, and 10 wraps round to
    // 10:00.
    std::string text =
        R"({"id":)" + std::to_string(id) + R"(,"s":"1)" + std::to_string(id % 10) +
        R"(:00","e":"--","title":"P)" + std::to_string(id) +
        R"(","date":"2022-01-05","channel":"kavi","type":"catchup","share_link":"https://o.example/)" +
        std::to_string(id) + R"(")";
    // For '-' the key is left out altogether and not written as false, because the flag pass
    // treats the two differently.
    if (live != '-') {
        text += std::string(R"(,"live":)") + (live == 't' ? "true" : "false");
    }
    return text + "}";
}

// A schedule of days, each a string of live flags; `activeDay` carries the today badge.
std::string scheduleJson(const std::vector<std::string>& days, std::size_t activeDay,
                         const std::string& extra = "") {
    // An activeDay past the last day marks none. The extra text is pasted right after the data
    // array, so it must bring its own leading comma.
    std::string body = R"({"data":[)";
    // The count is not reset per day: {"ff", "fft", "fff"} gives ids 1-2, 3-5 and 6-8, so the
    // second day opens with 3 and the third with 6.
    int id = 1;
    for (std::size_t d = 0; d < days.size(); ++d) {
        body += std::string(d ? "," : "") + R"({"date":")" + std::to_string(d + 3) + R"(","day":"D)" +
                std::to_string(d) + R"(","active":)" + (d == activeDay ? "true" : "false") + R"(,"epg":[)";
        for (std::size_t p = 0; p < days[d].size(); ++p) {
            body += std::string(p ? "," : "") + programme(id++, days[d][p]);
        }
        body += "]}";
    }
    return body + "]" + extra + R"(,"status":{"code":0,"message_client":"","message_server":""}})";
}

// The reverse of scheduleJson's flags: one letter per programme and a bar between days. An empty
// day adds no letter but keeps its bar, so an empty first day makes the text start with "|".
std::string states(const NewLiveTVEntityModel& schedule) {
    std::string text;
    for (std::size_t d = 0; d < schedule.data.size(); ++d) {
        const auto& day = schedule.data[d];
        text += d == 0 ? "" : "|";
        for (const auto& p : day.epg) {
            text += !p.live ? '-' : (*p.live ? 't' : 'f');
        }
    }
    return text;
}

TEST(LiveFlagPass, TheFirstLiveProgrammeStaysOnAirAndEverythingAfterIsUpcoming) {
    const struct {
        std::vector<std::string> days;
        std::string after;
    } cases[] = {
        {{"fft", "fff"}, "fft|---"}, {{"ftf", "tf"}, "ft-|--"},
        {{"ff", "ff"}, "ff|ff"},    // none live: every programme keeps the service's value
        {{"f-t", "f"}, "f-t|-"},    // an absent flag before the live one stays absent
        {{"", "tt", "f"}, "|t-|-"}, // a second live programme becomes upcoming
    };
    for (const auto& c : cases) {
        // The flags go through the real decoder, so an absent flag reaches the pass just as it
        // does from the service. An upcoming programme is one whose flag is absent afterwards:
        // "fft" and "fff" become "fft|---", across the day boundary too.
        auto decoded = kits::json::decode<NewLiveTVEntityModel>(scheduleJson(c.days, 0));
        ASSERT_TRUE(decoded) << decoded.error().describe();
        EXPECT_EQ(states(applyLiveFlagPass(*decoded)), c.after);
    }
}

// A stream's playlist of three 6-second segments of 1000 bytes named `name`-0.ts..., with its
// segments scripted; live without an end.
void scriptStream(support::ScriptedTransport& service, const std::string& playlist, const std::string& name,
                  bool live) {
    std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:0\n";
    // A recording is marked by its playlist type here and by the end tag below. A live playlist
    // has neither, which in HLS tells the player that more segments may follow.
    text += live ? "" : "#EXT-X-PLAYLIST-TYPE:VOD\n";
    for (int i = 0; i < 3; ++i) {
        const std::string segment = "/media/segment/1000/" + name + "-" + std::to_string(i) + ".ts";
        text += "#EXTINF:6.0,\n" + segment + "\n";
        service.get(segment, ScriptedAnswer::text(std::string(1000, '\x47'), 200, "video/mp2t"));
    }
    text += live ? "" : "#EXT-X-ENDLIST\n";
    service.get(playlist, ScriptedAnswer::text(text, 200, "application/vnd.apple.mpegurl"));
}

// The schedule module built by the module builder, shown in a window, its requests (the
// schedule, the live link, the ads' durations, the streams) answered by a script.
class ChannelScheduleTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        // The page is built but not yet put in the window. Showing it starts the requests, and
        // their answers depend on the test, so that step waits for showAnswering.
        page = NewLiveTVRouter::createModule();
        window = std::make_shared<platform::UIWindow>();
        service().get("/api/v1/get-ads-duration", ScriptedAnswer::fixtureBody("player/ads-duration.json"));
        scriptStream(service(), "/media/live/orvo/6/1000/index.m3u8", "live-orvo", true);
        scriptStream(service(), "/media/vod/3/6/1000/index.m3u8", "vod", false);
    }

    // Also called by hand in the middle of a test, so it has to leave everything ready for another
    // SetUp.
    void TearDown() override {
        window->setRootViewController(nullptr);
        window.reset();
        page.reset();
        ScriptedAppFixture::TearDown();
    }

    // Channel `channel`'s schedule request and its live link's.
    static std::string scheduleOf(const std::string& channel) {
        // The schedule is asked for by channel name, the live link below by channel number: "orvo"
        // goes with 1 and "pelotv" with 3.
        return "/api/v2/epg?channel=" + channel + "&appierid=" + deviceIdentifier();
    }
    static std::string liveLinkOf(int channel) {
        return "/api/v1/live-event/" + std::to_string(channel) + "/url?appierid=" + deviceIdentifier();
    }

    // Shows the page with the schedule answered by `body` and a live link of channel `channel`.
    // Shows the page with the schedule answered by `body` and channel 1's live link (with a stream
    // to play when `withStream`).
    void showAnswering(const std::string& body, bool withStream = true) {
        service().get(scheduleOf("orvo"), ScriptedAnswer::jsonText(body));
        // Without a stream the link answer succeeds but carries no data, so nothing plays and the
        // test deals with the schedule alone.
        service().get(liveLinkOf(1), withStream
                                         ? ScriptedAnswer::jsonText(
                                               R"({"data":{"id":1,"url":"https://stream.orvo.example/)"
                                               R"(media/live/orvo/6/1000/index.m3u8"},"status":{"code":0,)"
                                               R"("message_client":"","message_server":""}})")
                                         : ScriptedAnswer::statusBlock(200, 0, "", ""));
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        ASSERT_TRUE(drain());
        // A lower bound, because a stream adds playlist and segment requests of its own.
        ASSERT_GE(service().requests().size(), 3u);
    }

    // Whether the service saw a request for `path` (with that channel, when given).
    bool hasRequest(const std::string& path, const std::string& channel = "") {
        for (const auto& request : service().requestsTo(path)) {
            const auto query = support::ScriptedRequest::of(request).query;
            // The channel must come first in the query. The closing "&" is part of the comparison,
            // so a longer name that merely begins the same way does not match.
            if (channel.empty() || query.rfind("channel=" + channel + "&", 0) == 0) {
                return true;
            }
        }
        return false;
    }

    platform::UIAlertController* alert() const { return support::presentedAlert({page.get()}); }

    std::string rowIcon(int row) {
        // The cell is requested from the page at the moment of the call, so the icon reflects the
        // current state and not what was drawn before.
        const auto cell = page->cellForRow(page->programmeTable(), platform::IndexPath{0, row});
        auto* content = dynamic_cast<ItemContentLiveTVCell*>(cell.get());
        // A cell of another type and a cell without an image both give an empty name, which fails
        // any comparison with an icon.
        return content && content->playPauseImage->image() ? content->playPauseImage->image()->name() : "";
    }

    std::shared_ptr<NewLiveTVViewController> page;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(ChannelScheduleTest, OpensOnTheActiveDayWithRowStatesAndPlaysTheChannelLive) {
    // The second day is active and holds ids 3, 4 and 5; its last programme is on air. Rows 0 and
    // 2 are therefore a past one and the live one.
    showAnswering(scheduleJson({"ff", "fft", "fff"}, 1));
    ASSERT_TRUE(loop().runUntil(
        [&] { return hasRequest("/api/v2/epg", "orvo") && hasRequest("/api/v1/live-event/1/url"); },
        support::kWaitTimeoutSeconds));
    ASSERT_TRUE(loop().runUntil(
        [&] {
            // Two things are awaited: one playing mark for each of the day's three rows, and the
            // player holding item 1, the id in the live link's answer.
            return page->presenter->state().playingMarks.size() == 3 && page->player()->state().itemId == 1;
        },
        support::kWaitTimeoutSeconds));
    EXPECT_EQ(page->presenter->state().markedDays, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(page->presenter->state().channel, (NewLiveTVChannelFlags{true, false, false, false}));
    // The live row shows the pause icon because the channel is already playing, while a past row
    // offers play.
    EXPECT_EQ(rowIcon(0), "ic_play_grey");
    EXPECT_EQ(rowIcon(2), "ic_pause");

    // A past row tapped plays its recording and takes the playing mark.
    service().get("/api/v1/epg/3?appierid=" + deviceIdentifier(),
                  ScriptedAnswer::jsonText(
                      R"({"data":{"id":3,"url":"https://stream.orvo.example/media/vod/3/6/1000/)"
                      R"(index.m3u8"},"status":{"code":0,"message_client":"","message_server":""}})"));
    page->selectProgramme(0);
    // Checked before the loop runs again: the mark moves with the tap and does not wait for the
    // recording's link.
    EXPECT_EQ(rowIcon(0), "ic_pause");
    EXPECT_EQ(rowIcon(2), "ic_play_grey");
    ASSERT_TRUE(
        loop().runUntil([&] { return page->player()->state().itemId == 3; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(page->player()->controls().outlets().titlePlayer->text(), "P3");

    // Past rows share as catch-up even while playing; upcoming rows as live.
    EXPECT_EQ(page->shareText(0), "Catch Up TV - kavi : P3\nhttps://o.example/3");
    page->selectDay(2);
    EXPECT_EQ(page->presenter->state().markedDays, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(rowIcon(0), "ic_wait");
    // Row 0 of the third day is programme 6. Its flag was sent as false, but it follows the one on
    // air, so the flag pass made it upcoming and it is shared as live. The channel is the
    // programme's own "kavi", not the tab's.
    EXPECT_EQ(page->shareText(0), "Live TV - kavi : P6\nhttps://o.example/6");
    // The play/pause control of an upcoming row does nothing.
    page->togglePlayPause(0);
    // The recording started above keeps playing.
    EXPECT_TRUE(page->presenter->state().playing);
}

// The programme on air is scrolled to the middle of the list (as far as the list scrolls), with
// the first row in view whole under the day strip.
TEST_F(ChannelScheduleTest, TheProgrammeOnAirScrollsToTheMiddleOfTheList) {
    // Row 6 of 12 has enough rows on both sides to be centred. Row 11 is the last, so the list
    // stops at its end and the row only has to be in view.
    for (const int liveRow : {6, 11}) {
        SCOPED_TRACE(liveRow);
        std::string flags(12, 'f');
        flags[static_cast<std::size_t>(liveRow)] = 't';
        showAnswering(scheduleJson({"ff", flags, "fff"}, 1));
        ASSERT_TRUE(loop().runUntil([&] { return page->programmeTable().numberOfRows(0) == 12; },
                                    support::kWaitTimeoutSeconds));
        auto& table = page->programmeTable();
        const auto live = table.rectForRow(platform::IndexPath{0, liveRow});
        const auto firstInView = [&] {
            for (int row = 0; row < 12; ++row) {
                const auto rect = table.rectForRow(platform::IndexPath{0, row});
                // The first row whose lower edge lies below the top of the visible part; it may be
                // partly cut off, which is what the later check rules out.
                if (rect.origin.y + rect.size.height > table.contentOffset().y) {
                    return rect;
                }
            }
            return platform::CGRect{};
        };
        // The list scrolls (once, when the schedule is shown) so that the row is in view.
        ASSERT_TRUE(
            loop().runUntil([&] { return table.contentOffset().y > 0; }, support::kWaitTimeoutSeconds));
        // Taken only after the scroll, since the offset decides where the middle lies.
        const double middle = table.contentOffset().y + table.bounds().size.height / 2;
        EXPECT_GE(live.origin.y, table.contentOffset().y);
        EXPECT_LE(live.origin.y + live.size.height, table.contentOffset().y + table.bounds().size.height);
        if (liveRow == 6) {
            // One row height of play is allowed, because lining up the top row with the edge can
            // push the live row off the exact middle.
            EXPECT_LE(std::abs(live.origin.y + live.size.height / 2 - middle), live.size.height)
                << "a row in the middle of the day sits in the middle";
            EXPECT_EQ(firstInView().origin.y, table.contentOffset().y) << "the first row in view is whole";
        }
        // The list scrolls once per shown schedule, so the next pass needs a new page. This also
        // runs after the last pass and leaves a fresh fixture for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(ChannelScheduleTest, ATabAsksForItsScheduleAndItsLiveLink) {
    showAnswering(scheduleJson({"t"}, 0), false);
    // The first channel's schedule is shown before the tab is tapped.
    ASSERT_TRUE(loop().runUntil([&] { return page->presenter->state().playingMarks.size() == 1; },
                                support::kWaitTimeoutSeconds));
    // Both answers must be in place before the tap, which sends both requests.
    service().get(scheduleOf("pelotv"), ScriptedAnswer::jsonText(scheduleJson({"t"}, 0)));
    service().get(liveLinkOf(3), ScriptedAnswer::statusBlock(200, 0, "", ""));
    // The tab index is neither the channel number nor one less in general: 2 selects channel 3
    // here, and Varo has number 4.
    page->selectTab(2);
    ASSERT_TRUE(loop().runUntil(
        [&] { return hasRequest("/api/v2/epg", "pelotv") && hasRequest("/api/v1/live-event/3/url"); },
        support::kWaitTimeoutSeconds));
    EXPECT_EQ(page->presenter->state().channel, (NewLiveTVChannelFlags{false, false, true, false}));
}

// The presenter's side of a tab: the schedule is asked for before the live link, by number.
struct RecordingScheduleInteractor : NewLiveTVInteractorInputProtocol {
    // One shared list for all three methods, so the order between a schedule and a live link
    // request can be checked.
    std::vector<std::string> calls;
    void getSchedule(int channel) override { calls.push_back("schedule " + std::to_string(channel)); }
    void getLiveLink(int channel) override { calls.push_back("live " + std::to_string(channel)); }
    void getCatchUpLink(std::int64_t id, const std::string& title) override {
        calls.push_back("catchup " + std::to_string(id) + " " + title);
    }
};

TEST(NewLiveTVPresenterTabs, TabNamesBecomeChannelNumbersScheduleFirst) {
    const struct {
        const char* tab;
        std::vector<std::string> calls;
    } cases[] = {
        {"Orvo", {"schedule 1", "live 1"}},
        {"Pelo", {"schedule 3", "live 3"}},
        {"Varo", {"schedule 4", "live 4"}},
        {"varo", {}}, // names are compared exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // A presenter with only an interactor is enough: choosing a channel needs no page. It is
        // new in each case, so no earlier choice carries over.
        NewLiveTVPresenter presenter;
        auto interactor = std::make_shared<RecordingScheduleInteractor>();
        presenter.interactor = interactor;
        presenter.loadChannel(c.tab);
        EXPECT_EQ(interactor->calls, c.calls);
    }
}

TEST_F(ChannelScheduleTest, BadSchedulesShowTheirTextInAnAlert) {
    // Null is accepted for "meta" but an object is not. A refusal shows the client text "Coba
    // lagi" and never the server's "db". The last case differs from a good schedule in its
    // channel: "pelo" is not accepted there, though "kavi" is.
    const struct {
        const char* name;
        std::string body;
        std::string message;
    } cases[] = {
        {"meta null decodes", scheduleJson({"f"}, 0, R"(,"meta":null)"), ""},
        {"meta object", scheduleJson({"f"}, 0, R"(,"meta":{})"), "Internal Error"},
        {"refused", R"({"data":[],"status":{"code":3,"message_client":"Coba lagi","message_server":"db"}})",
         "Coba lagi"},
        {"unknown channel",
         R"({"data":[{"date":"1","day":"x","active":true,"epg":[{"id":1,"s":"1","e":"2",)"
         R"("title":"t","date":"d","channel":"pelo","type":"live","share_link":""}]}],)"
         R"("status":{"code":0,"message_client":"","message_server":""}})",
         "Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service().clear();
        // Scripted anew after the clear. The streams are not, because the page is shown without a
        // link to play.
        service().get("/api/v1/get-ads-duration", ScriptedAnswer::fixtureBody("player/ads-duration.json"));
        // The old page leaves the window before it is replaced, so the alert of the case before
        // cannot be taken for this one's.
        window->setRootViewController(nullptr);
        page = NewLiveTVRouter::createModule();
        showAnswering(c.body, false);
        ASSERT_TRUE(loop().runUntil([&] { return hasRequest("/api/v2/epg"); }, support::kWaitTimeoutSeconds));
        // Waits for whichever comes first, an alert or rows. The result is ignored, because the
        // checks below decide which of the two was right.
        loop().runUntil([&] { return alert() != nullptr || !page->presenter->state().playingMarks.empty(); },
                        support::kWaitTimeoutSeconds);
        if (c.message.empty()) {
            EXPECT_EQ(alert(), nullptr);
            EXPECT_EQ(page->presenter->state().playingMarks.size(), 1u);
        } else {
            ASSERT_NE(alert(), nullptr);
            EXPECT_EQ(alert()->message(), c.message);
            // A bad schedule must not leave rows behind its alert.
            EXPECT_TRUE(page->presenter->state().playingMarks.empty());
        }
    }
}

} // namespace
} // namespace orvo::testing
