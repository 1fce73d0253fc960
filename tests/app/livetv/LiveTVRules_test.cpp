/*
 * Checks small rules of the live-TV screen by calling them directly: listing and counting chat
 * lines, sizing the chat panel, choosing the sender's name, formatting a countdown, filtering the
 * schedule and placing a border. Most tests compare plain inputs with fixed results and need no
 * app fixture. The schedule test is the exception, as it sets the global clock and time zone and
 * has to put both back.
 */
#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"
#include "Classes/CustomView/LiveChat/LiveChatSender.hpp"
#include "Classes/CustomView/LiveChat/StickyCountdown.hpp"
#include "Classes/UI/LiveTV/LiveScheduleFilter.hpp"
#include "Extension/UIView+BottomBorder.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/CALayer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// The id is derived from the timestamp, so 300 gives "d300"; two documents in one list need
// different timestamps to have different ids.
platform::DocumentSnapshot chatDocument(const std::string& u, const std::string& m, std::int64_t ts) {
    return {"d" + std::to_string(ts), boost::json::object{{"u", u}, {"m", m}, {"i", ""}, {"ts", ts}}};
}

// The input runs 300, 200, then a document with wrongly typed fields; the output is the reverse.
// That odd document is kept as a line with empty texts and time "0", so the number of lines still
// equals the number of documents.
TEST(LiveChatFeed, ListsTheNewestFirstQueryOldestFirstAndCutsNamesAtTheirAtSign) {
    platform::DocumentList documents(
        std::vector<platform::DocumentSnapshot>{chatDocument("rina@orvo.example", "c", 300),
                                                chatDocument("budi", "b", 200),
                                                {"odd", boost::json::object{{"u", 7}, {"ts", "x"}}}});
    const auto lines = LiveChatFeed::linesOf(documents);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], LiveChatModel("", "0", "", ""));
    EXPECT_EQ(lines[1], LiveChatModel("budi", "200", "b", ""));
    EXPECT_EQ(lines[2], LiveChatModel("rina", "300", "c", ""));
}

// Scrolled away at 40 rows, 45 lines in the next snapshot: badge 5, row 39 (the 40th line) is the
// marker; 99 and more show "99+".
TEST(LiveChatFeed, UnreadBadgeAndMarker) {
    const std::int64_t lastChatCount = 40;
    const std::int64_t unread = 45 - lastChatCount;
    EXPECT_EQ(LiveChatFeed::badgeText(unread), "5");
    for (std::size_t row = 0; row < 45; ++row) {
        EXPECT_EQ(LiveChatFeed::isUnreadMarkerRow(row, unread, false, lastChatCount), row == 39) << row;
    }
    // Row 39 loses the marker when the third argument is true, and also when nothing is unread.
    EXPECT_FALSE(LiveChatFeed::isUnreadMarkerRow(39, unread, true, lastChatCount));
    EXPECT_FALSE(LiveChatFeed::isUnreadMarkerRow(39, 0, false, lastChatCount));
    EXPECT_EQ(LiveChatFeed::badgeText(98), "98");
    EXPECT_EQ(LiveChatFeed::badgeText(99), "99+");
    EXPECT_EQ(LiveChatFeed::badgeText(140), "99+");
}

// Keyboard and panel height add up to 469 for keyboards of 200 and 300, but to 491 for 346 and 495
// for 400. The height is therefore not one plain subtraction over the whole range.
TEST(LiveChatFeed, PanelHeightAboveTheKeyboard) {
    const struct { double keyboard, expected; } cases[] = {{300, 169}, {346, 145}, {400, 95}, {200, 269}};
    for (const auto& c : cases) {
        EXPECT_EQ(LiveChatFeed::panelHeightAboveKeyboard(c.keyboard, 812, 83), c.expected) << c.keyboard;
    }
}

// The display name is always set, if only to an empty text, while the other fields stay absent
// unless given. The name rules need that difference between absent and empty.
ProfileModel profileOf(std::string displayName, std::optional<std::string> nickname = std::nullopt,
                       std::optional<std::string> email = std::nullopt,
                       std::optional<std::string> phone = std::nullopt) {
    ProfileModel profile;
    profile.data = DataProfileModel{};
    profile.data->displayName = std::move(displayName);
    profile.data->nickname = std::move(nickname);
    profile.data->email = std::move(email);
    profile.data->phoneNumber = std::move(phone);
    return profile;
}

// A non-empty nickname comes first, then the display name, then the phone number, and the e-mail
// address when there is no phone. Addresses are cut at the at sign. Phone numbers lose their last
// four digits: "081234567890" becomes "08123456", and "0812" leaves nothing. A display name
// starting with 62 or 08 is shortened the same way, but "7123456" stays whole.
TEST(LiveChatSender, NameRules) {
    const struct {
        const char* name;
        std::optional<ProfileModel> profile;
        std::string expected;
    } cases[] = {
        {"signed out", std::nullopt, ""},
        {"nickname wins", profileOf("rina@orvo.example", "Rin"), "Rin"},
        {"empty nickname", profileOf("Rina", ""), "Rina"},
        {"e-mail without phone", profileOf("", std::nullopt, "budi@orvo.example"), "budi"},
        {"phone of twelve", profileOf("", std::nullopt, "budi@orvo.example", "081234567890"), "08123456"},
        {"nothing", profileOf(""), ""},
        {"display name is an address", profileOf("sari.dewi@orvo.example"), "sari.dewi"},
        {"seven digits from 62", profileOf("6281234"), "628"},
        {"four digits from 08", profileOf("0812"), ""},
        {"digits from 71", profileOf("7123456"), "7123456"},
        {"a name", profileOf("Rina Wati"), "Rina Wati"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LiveChatSender::name(c.profile), c.expected) << c.name;
    }
    EXPECT_EQ(LiveChatSender::channelOf("chat3").number, 3);
    EXPECT_EQ(LiveChatSender::channelOf("chat9").title, "Varo");
}

// Hours are not wrapped at 24, so 26 hours and 5 seconds read "26:00:05". Exactly zero already
// counts as over, and a moment in the past is shown as zero instead of negative parts.
TEST(StickyCountdown, TwoDigitPartsWithoutDays) {
    const struct {
        std::int64_t left;
        const char* text;
        bool over;
    } cases[] = {{3725, "01:02:05", false},
                 {26 * 3600 + 5, "26:00:05", false},
                 {1, "00:00:01", false},
                 {0, "00:00:00", true},
                 {-3725, "00:00:00", true}};
    for (const auto& c : cases) {
        const auto left = StickyCountdown::between(1765900000, 1765900000 + c.left);
        EXPECT_EQ(left.text(), c.text) << c.left;
        EXPECT_EQ(left.isOver(), c.over) << c.left;
    }
}

// All rows share one date and one channel, so only their times can decide which of them the filter
// keeps.
ChannelModel cachedRow(const char* start, const char* end, const char* title) {
    return ChannelModel{"2026-12-17", "orvo", title, start, end, "", "", ""};
}

// Times of day compare as such: a programme from 23:00 to 01:00 is over at 23:30 and still to
// come at 00:30.
TEST(LiveScheduleFilter, KeepsTheProgrammeOnAirAndThoseToCome) {
    // The programme times are texts without a zone; fixing the zone to UTC makes the result
    // independent of the machine.
    platform::TimeZone::setCurrent(platform::TimeZone::utc());
    const std::vector<ChannelModel> cached = {cachedRow("06:00", "09:00", "Pagi"),
                                              cachedRow("14:00", "15:00", "Siang"),
                                              cachedRow("23:00", "01:00", "Larut")};
    auto titlesAt = [&](int hour, int minute) {
        // The base is a midnight in UTC, so 14:30 adds 52200 seconds and the clock then reads that
        // time of day.
        platform::RunLoop::main().useVirtualClock(1765929600.0 + hour * 3600 +
                                                  minute * 60); // 2026-12-17 00:00 UTC
        std::vector<std::string> titles;
        // The filter moves the cached title into titleNext and leaves title empty, which is why
        // the names are collected from there.
        for (const auto& row : liveScheduleRows(cached, "orvo")) {
            titles.push_back(row.titleNext.value_or(""));
            EXPECT_EQ(row.channel, "orvo");
            EXPECT_EQ(row.title, "");
        }
        return titles;
    };
    // "Larut" is kept at 14:30 although its end, 01:00, is the smaller time, because its start at
    // 23:00 is still ahead. At 23:30 start and end both lie behind the clock, so nothing is left.
    EXPECT_EQ(titlesAt(14, 30), (std::vector<std::string>{"Siang", "Larut"}));
    EXPECT_EQ(titlesAt(5, 0), (std::vector<std::string>{"Pagi", "Siang", "Larut"}));
    EXPECT_EQ(titlesAt(23, 30), (std::vector<std::string>{}));
    EXPECT_EQ(titlesAt(0, 30), (std::vector<std::string>{"Pagi", "Siang", "Larut"}));
    // Clock and zone are shared by the whole process, and later tests would inherit them. The
    // checks above do not stop the test on failure, so these lines are still reached.
    platform::RunLoop::main().reset();
    platform::TimeZone::resetCurrent();
}

// The border lies along the bottom of the view as framed when it is added; the view clips to it.
TEST(BottomBorder, ALineOfTheThicknessAlongTheBottom) {
    auto view = std::make_shared<platform::UIView>(platform::CGRect{10, 20, 300, 44});
    auto& field = *view;
    addBottomBorder(field, platform::UIColor::rgb255(95, 95, 95), 1.5);
    // Stops the test if there is no sublayer, since front() below must not be called on an empty
    // list.
    ASSERT_EQ(field.layer()->sublayers().size(), 1u);
    const auto& border = *field.layer()->sublayers().front();
    // The frame is relative to the view, so its origin of 10, 20 plays no part: the top edge is 44
    // - 1.5 = 42.5.
    EXPECT_EQ(border.frame(), (platform::CGRect{0, 42.5, 300, 1.5}));
    EXPECT_EQ(border.backgroundColor(), platform::UIColor::rgb255(95, 95, 95));
    EXPECT_TRUE(field.layer()->masksToBounds());
}

} // namespace
} // namespace orvo::testing
