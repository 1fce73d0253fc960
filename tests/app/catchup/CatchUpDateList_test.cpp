/*
 * Checks the list from which a catch-up date or a season is picked, and the look given to snackbar
 * messages. The list has two modes: programme id 0 lists dates, another id lists that programme's
 * seasons, which are fetched as the list loads. A choice is stored in the user defaults and then
 * reported to a delegate that receives no value, so the defaults are the only way the choice
 * travels. The clock is fixed, which makes the listed dates predictable. The snackbar test stands
 * apart and needs no screen or service.
 */
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarViewController.hpp"
#include "Extension/SnackbarStyle.hpp"

#include "ScreenAtTimeFixture.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/foundation/Locale.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/CALayer.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// 1 March 2022, 09:00 UTC.
constexpr double kMarch1 = 1646125200.0;

// A delegate that counts the choices it hears of.
struct CountingCalendarDelegate : ItemCalendarDelegate {
    int picks = 0;
    void didSelectCalendarItem() override { ++picks; }
};

// The date and season list presented over a screen, on 1 March 2022.
class CatchUpDateListTest : public ScreenAtTimeFixture {
protected:
    CatchUpDateListTest() : ScreenAtTimeFixture(kMarch1) {}

    // Presents the list without animation, so it is in place when this returns. The delegate is
    // passed as a plain pointer to a member of the fixture, which outlives the test body.
    std::shared_ptr<ItemCalendarViewController> open(const std::string& selectedDate,
                                                     std::int64_t programId) {
        auto list = ItemCalendarViewController::instantiate(selectedDate, programId, TypeAnalytic::other, "",
                                                            &delegate);
        screen->present(list, false);
        return list;
    }

    // Turns the table into text for comparison, one entry per row, with " *" after the row the
    // list regards as current.
    std::vector<std::string> rows(ItemCalendarViewController& list) {
        std::vector<std::string> texts;
        for (int row = 0; row < list.numberOfRows(*list.tableView(), 0); ++row) {
            texts.push_back(list.rowText(row) + (list.rowIsCurrent(row) ? " *" : ""));
        }
        return texts;
    }

    CountingCalendarDelegate delegate;
};

TEST_F(CatchUpDateListTest, DateModeListsTheLastSevenDaysInEnglishWhateverTheDeviceLanguage) {
    // In Indonesian the months would read "Februari" and "Maret", so names taken from the device
    // language would fail the comparison below.
    platform::Locale::setCurrent(platform::Locale("id_ID"));
    auto list = open("27 February 2022", 0);
    // Newest first, starting with today. The seven days cross a month's end: 1 March is followed
    // by 28 February, as 2022 is no leap year.
    EXPECT_EQ(rows(*list), (std::vector<std::string>{
                               "01 March 2022", "28 February 2022", "27 February 2022 *", "26 February 2022",
                               "25 February 2022", "24 February 2022", "23 February 2022"}));
    // One choice has three effects, checked in turn: the row's text is stored, the delegate is
    // told once and the list closes.
    list->chooseRow(1);
    EXPECT_EQ(platform::UserDefaults::standard().string("selectedDate"), "28 February 2022");
    EXPECT_EQ(delegate.picks, 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(CatchUpDateListTest, ClosingStoresNothingAndTellsNobody) {
    auto list = open("01 March 2022", 0);
    list->doClickExit();
    EXPECT_EQ(platform::UserDefaults::standard().string("selectedDate"), std::nullopt);
    EXPECT_EQ(delegate.picks, 0);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(CatchUpDateListTest, SeasonModeMarksTheStoredSeasonOrTheOnlyOne) {
    // The lists the screens ask for as they load: no seasons.
    for (const char* path : {"/api/v1/program/77/season", "/api/v1/program/78/season"}) {
        service().get(path, support::ScriptedAnswer::statusBlock(200, 0, "", ""));
    }
    // Stored before the list is opened, as text, just as a choice from the list is stored.
    platform::UserDefaults::standard().setString("selectedSeason", "2");
    auto list = open("", 77);
    EXPECT_TRUE(rows(*list).empty());
    // Hands the seasons over directly, so the marking is tested apart from the fetch, whose answer
    // holds no seasons.
    list->showSeasons(std::vector<std::int64_t>{1, 2, 3});
    EXPECT_EQ(rows(*list), (std::vector<std::string>{"Season 1", "Season 2 *", "Season 3"}));
    list->chooseRow(2);
    EXPECT_EQ(platform::UserDefaults::standard().string("selectedSeason"), "3");
    EXPECT_EQ(delegate.picks, 1);

    auto single = open("", 78);
    single->showSeasons(std::vector<std::int64_t>{4});
    // The stored season is 3 by now and is not in this list, so the mark can only come from season
    // 4 being the only one.
    EXPECT_EQ(rows(*single), std::vector<std::string>{"Season 4 *"});
}

// Season mode asks for the programme's seasons as it loads and lists what came; a failed list
// leaves the rows empty.
TEST_F(CatchUpDateListTest, SeasonModeListsTheProgrammesSeasonsFromTheService) {
    // Season 2 is left out, so the rows must be built from the season numbers received and not
    // from a count.
    service().get(
        "/api/v1/program/77/season",
        support::ScriptedAnswer::jsonText(
            R"({"data":[{"program_id":77,"season":1,"total_episode":8},)"
            R"({"program_id":77,"season":3,"total_episode":2}],"status":{"code":0,"message_client":"","message_server":""}})"));
    service().get("/api/v1/program/78/season", support::ScriptedAnswer::text("busy", 503));
    auto list = open("", 77);
    ASSERT_TRUE(drain());
    ASSERT_TRUE(list->programSeasons().has_value());
    // No row is marked, as this test stores no season and there is more than one to choose from.
    EXPECT_EQ(rows(*list), (std::vector<std::string>{"Season 1", "Season 3"}));
    // Closed first, because the next list is presented over the same screen.
    list->doClickExit();

    auto failed = open("", 78);
    ASSERT_TRUE(drain());
    // One request per list, so the failed one was not repeated.
    EXPECT_EQ(service().requests().size(), 2u);
    EXPECT_TRUE(rows(*failed).empty());
}

// The snackbar look: flush with the screen's bottom and sides, square, the message 16 points in
// from the left and 12 from the right, in OpenSans when there is one, else the system font.
TEST(SnackbarStyleTest, FlushSquareAndInset) {
    // The run without the font comes first and covers the fallback to the system font.
    for (const bool openSans : {false, true}) {
        SCOPED_TRACE(openSans);
        if (openSans) {
            platform::UIFont::registerFontName("OpenSans-Regular");
        }
        auto view = std::make_shared<platform::MessageView>();
        auto& message = *view;
        // The margins and the corner radius start at values the style has to change, so the checks
        // cannot pass on defaults.
        message.layoutMarginAdditions = {5, 5, 5, 5};
        message.layer()->setCornerRadius(8);
        message.setFrame({0, 0, 390, 48});
        applySnackbarStyle(message);
        message.layoutIfNeeded();
        // The order is top, left, bottom, right: the top margin of 5 stays and the other three
        // become 0.
        EXPECT_EQ(message.layoutMarginAdditions, (platform::UIEdgeInsets{5, 0, 0, 0}));
        EXPECT_EQ(message.layer()->cornerRadius(), 0);
        EXPECT_EQ(message.contentInsets, (platform::UIEdgeInsets{0, 12, 0, 12}));
        EXPECT_EQ(message.messageInsets, (platform::UIEdgeInsets{0, 4, 0, 0}));
        // The left edge is 12 from the content insets plus 4 from the message insets, which is 16.
        // The width is 390 - 16 - 12 = 362.
        EXPECT_EQ(message.messageLabel()->frame(), (platform::CGRect{16, 0, 362, 48}));
        const auto expected =
            openSans ? *platform::UIFont::named("OpenSans-Regular", 14) : platform::UIFont::systemFont(14);
        EXPECT_EQ(message.messageLabel()->font(), expected);
        if (openSans) {
            // The font registration is not tied to the message, so it is undone here; otherwise
            // later tests would find the font too.
            platform::UIFont::unregisterFontName("OpenSans-Regular");
        }
    }
}

} // namespace
} // namespace orvo::testing
