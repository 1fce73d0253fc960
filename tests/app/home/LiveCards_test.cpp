/*
 * Exercises the small and large live cards, then the section controller that handles their taps.
 * Cards are instantiated from their nibs, configured with hand-made programmes and read back as
 * one line of text. Time passes by advancing the main run loop, so countdowns and the switch to
 * playing now happen at exact moments. The tap test replaces the home page with a recorder and
 * compares what reached it. Timers are watched through weak pointers, so that the tests do not
 * keep them alive themselves.
 */
#include "Classes/UI/Home/Lineup/LiveLineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/LiveTVColCellView.hpp"
#include "Classes/UI/Home/Lineup/LiveTVFamilies.hpp"
#include "Classes/UI/Home/Lineup/LiveTVLargeColCellView.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UINib.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// The virtual clock starts at 1700000000: 2023-11-15 05:13:20 WIB.
template <class Card> std::shared_ptr<Card> makeCard() {
    // The nib is looked up by the type's plain name, so it is registered first. A top-level object
    // of another type would make the cast return null, and callers dereference the result
    // unchecked.
    Card::registerNib();
    return std::dynamic_pointer_cast<Card>(
        platform::UINib(platform::plainTypeName<Card>()).instantiate(nullptr).front());
}

// The defaults describe a programme still to come with its countdown switched on. Day and start
// are wall-clock texts in WIB: "2023-11-15" with "05:15" lies 100 seconds after the clock's
// starting moment.
LiveTypeData programme(std::string day, std::string start, std::int64_t countdown = 1, bool isLive = false) {
    LiveTypeData item;
    item.title = "Evening Drama";
    item.todayDate = std::move(day);
    item.start = std::move(start);
    item.countdown = countdown;
    item.isLive = isLive;
    item.permalink = "https://www.orvo.example/tv/orvo";
    return item;
}

bool running(const std::weak_ptr<platform::Timer>& timer) {
    // A destroyed timer and an invalidated one both count as stopped, so a card may either release
    // its timer or just invalidate it.
    const auto held = timer.lock();
    return held && held->isValid();
}

// What a small card shows: status, countdown, and which of its badges are up.
std::string shown(const LiveTVColCellView& card) {
    return card.statusLabel->text() + " | " + card.hourShowLabel->text() +
           (card.liveLabel->isHidden() ? "" : " | live badge") +
           (card.commingSoonView->isHidden() ? "" : " | soon block");
}
// Uses the same format as the small card. The date label and playingNowLabel are not part of it,
// so tests that care about them check them separately.
std::string shown(const LiveTVLargeColCellView& card) {
    return card.statusLabel->text() + " | " + card.hourShowLabel->text() +
           (card.liveLabel->isHidden() ? "" : " | live badge") +
           (card.commingSoonView->isHidden() ? "" : " | soon block");
}

using LiveCardsTest = support::AppFixture;

TEST_F(LiveCardsTest, CountdownsReadTheTimeLeftToTheStart) {
    struct Case {
        const char* day;
        const char* start;
        std::string small;
        std::string large;
    };
    // Counted from 05:13:20: 05:15 is 1 min 40 s away, 08:17 is 3 h 3 min 40 s, and 17:43 is 12 h
    // 29 min 40 s. The last start is 2 days 2 h 59 min 40 s away and shows whole days only,
    // dropping the hours.
    const Case cases[] = {
        {"2023-11-15", "05:15", "00:01:40", "00h:01m:40s"},
        {"2023-11-15", "08:17", "03:03:40", "03h:03m:40s"},
        {"2023-11-15", "17:43", "12:29:40", "12h:29m:40s"},
        {"2023-11-17", "08:13", "2 hari lagi", "2 Days"},
    };
    // One set of texts for every card, as a row's cards share it: each card counts to its own start.
    const LiveCardTexts row;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.start);
        auto small = makeCard<LiveTVColCellView>();
        small->configureCell(programme(entry.day, entry.start), std::nullopt, row);
        auto large = makeCard<LiveTVLargeColCellView>();
        large->configureCell(programme(entry.day, entry.start), std::nullopt, row);
        // After this step 99.9 s remain in the first case, and the text still reads a full 1 min
        // 40 s.
        platform::RunLoop::main().advance(0.1);
        EXPECT_EQ(shown(*small), "COOMING SOON | " + entry.small + " | soon block");
        EXPECT_EQ(shown(*large), "COMING SOON | " + entry.large + " | soon block");
    }
}

TEST_F(LiveCardsTest, CardsTurnToPlayingNowAtTheStartAndTheirTimersStop) {
    auto small = makeCard<LiveTVColCellView>();
    small->configureCell(programme("2023-11-15", "05:15"), std::nullopt);
    auto large = makeCard<LiveTVLargeColCellView>();
    large->configureCell(programme("2023-11-15", "05:15"), std::nullopt);
    EXPECT_EQ(large->dateLabel->text(), "Rabu, 15 Nov 2023 - 05:15 WIB");
    // The pointers are taken before time moves, because a card that lets go of its timer at the
    // start would leave nothing to inspect afterwards.
    const std::weak_ptr<platform::Timer> smallTimer = small->timer;
    const std::weak_ptr<platform::Timer> largeTimer = large->timer;
    ASSERT_TRUE(running(smallTimer));
    ASSERT_TRUE(running(largeTimer));

    // The start is 100 s away. At 99.9 s the card still shows one second left, not zero; the next
    // 0.2 s reach 100.1 s and pass the start, so the status, the badge and the block change
    // together and both timers stop.
    platform::RunLoop::main().advance(99.9);
    EXPECT_EQ(shown(*small), "COOMING SOON | 00:00:01 | soon block");
    platform::RunLoop::main().advance(0.2);
    EXPECT_EQ(shown(*small), "PLAYING NOW | - | live badge");
    EXPECT_EQ(large->statusLabel->text(), "PLAYING NOW");
    EXPECT_FALSE(large->liveLabel->isHidden());
    EXPECT_FALSE(large->playingNowLabel->isHidden());
    EXPECT_TRUE(large->commingSoonView->isHidden());
    EXPECT_FALSE(running(smallTimer));
    EXPECT_FALSE(running(largeTimer));
}

TEST_F(LiveCardsTest, ACardRunsOneTimerAtMostAndNoneOnceItGoes) {
    auto small = makeCard<LiveTVColCellView>();
    small->configureCell(programme("2023-11-15", "20:00"), std::nullopt);
    const std::weak_ptr<platform::Timer> first = small->timer;
    small->configureCell(programme("2023-11-15", "21:00"), std::nullopt);
    const std::weak_ptr<platform::Timer> second = small->timer;
    // Cards can be configured repeatedly, so each new configuration has to end the previous
    // countdown; otherwise two timers would write to the same label.
    EXPECT_FALSE(running(first)) << "configured again: the old countdown stops";
    EXPECT_TRUE(running(second));

    struct Case {
        const char* name;
        LiveTypeData item;
        std::string expected;
    };
    // Three separate reasons to run no timer. The live flag wins even though 20:00 is still ahead,
    // a countdown of 0 switches ticking off, and an empty start leaves nothing to count towards.
    // The latter two keep the soon block up but show "-" for the time.
    const Case quiet[] = {
        {"on air", programme("2023-11-15", "20:00", 1, true), "PLAYING NOW | - | live badge"},
        {"no countdown", programme("2023-11-15", "20:00", 0), "COOMING SOON | - | soon block"},
        {"no start", programme("2023-11-15", "", 1), "COOMING SOON | - | soon block"},
    };
    for (const auto& entry : quiet) {
        SCOPED_TRACE(entry.name);
        // Starts a countdown before every case, so the quiet configuration has a running timer to
        // stop and an old countdown text to replace.
        small->configureCell(programme("2023-11-15", "20:00"), std::nullopt);
        const std::weak_ptr<platform::Timer> before = small->timer;
        small->configureCell(entry.item, std::nullopt);
        EXPECT_FALSE(running(before));
        EXPECT_EQ(small->timer, nullptr);
        EXPECT_EQ(shown(*small), entry.expected);
    }

    auto large = makeCard<LiveTVLargeColCellView>();
    small->configureCell(programme("2023-11-15", "20:00"), std::nullopt);
    large->configureCell(programme("2023-11-15", "20:00"), std::nullopt);
    const std::weak_ptr<platform::Timer> smallTimer = small->timer;
    const std::weak_ptr<platform::Timer> largeTimer = large->timer;
    // Releases the only strong references to the cards. Their timers must stop with them, and
    // advancing the loop afterwards gives a leftover timer a second in which to fire.
    small.reset();
    large.reset();
    EXPECT_FALSE(running(smallTimer)) << "a card's timer ends with the card";
    EXPECT_FALSE(running(largeTimer));
    platform::RunLoop::main().advance(1);
}

TEST_F(LiveCardsTest, ContinueWatchingCardsShowProgressInsteadOfAStart) {
    LiveTypeData watched;
    watched.isContinueWatching = true;
    watched.title = "Harbour Lights";
    struct Case {
        std::int64_t last, duration;
        float progress;
    };
    // Progress is the watched time divided by the duration: 1200 of 3600 gives one third. A
    // duration of 0 gives 0 instead of a division by zero.
    for (const auto& entry : {Case{1200, 3600, 1.0f / 3}, Case{500, 0, 0}}) {
        auto large = makeCard<LiveTVLargeColCellView>();
        watched.lastDuration = entry.last;
        watched.duration = entry.duration;
        large->configureCell(watched, std::nullopt);
        EXPECT_FLOAT_EQ(large->progressView->progress(), entry.progress);
        EXPECT_FALSE(large->progressView->isHidden());
        EXPECT_TRUE(large->dateLabel->isHidden());
        EXPECT_TRUE(large->commingSoonView->isHidden());
        EXPECT_EQ(large->timer, nullptr);
    }
    auto small = makeCard<LiveTVColCellView>();
    small->configureCell(watched, std::nullopt);
    // The watched item has neither day nor start, so only the separator is left in the small
    // card's date label.
    EXPECT_EQ(small->dateLabel->text(), " - ");
    EXPECT_TRUE(small->commingSoonView->isHidden());
    EXPECT_TRUE(small->liveLabel->isHidden());
}

TEST_F(LiveCardsTest, PicturesComeFromTheirAddressOrThePagesImagePath) {
    using kits::graphql::ResultMap;
    const graphql::MetaData meta(ResultMap{{"__typename", "Meta"}, {"image_path", "images/"}});
    // A relative name is joined as image path, then 500, then name: "images/" and "a.jpg" give
    // "images/500a.jpg". A full address is returned unchanged, without the prefix or the 500.
    EXPECT_EQ(LiveTVColCellView::imageAddress("a.jpg", meta), "images/500a.jpg");
    EXPECT_EQ(LiveTVColCellView::imageAddress("https://static.orvo.example/a.jpg", meta),
              "https://static.orvo.example/a.jpg");
}

// The home page as the live rows reach it.
class LiveFakeHome : public HomeNewSectionControllerDelegate, public HomeNewOPlusSectionControllerDelegate {
public:
    void showPopUpMessage(const std::string& message) override { seen.push_back("pop-up " + message); }
    void showSectionToast(const std::string& message) override { seen.push_back("toast " + message); }
    void openLineupItem(const LandscapeLargeCollectionCellEntity& item) override {
        // A "-" marks an absent optional, which keeps a missing field distinct from an empty text.
        seen.push_back("open " + item.permalink.value_or("-") + " action=" + item.actionType.value_or("-") +
                       " title=" + item.contentTitle.value_or("-") +
                       " cluster=" + item.clusterName.value_or("-"));
    }
    void updateList() override {}
    void removeEmptySection(const kits::listdiff::ListDiffable&) override {}
    void pushScreen(std::shared_ptr<platform::UIViewController>, bool) override {}
    void openWebLink(const std::string&, std::int64_t, const std::string&) override {}
    void pushNavigationWithType(ContentTapItem) override {}
    void showLiveTVModal(const LiveTypeData& item, const std::optional<graphql::MetaData>& meta) override {
        seen.push_back("sheet " + item.title + " " + (meta ? meta->image_path().value_or("") : "no meta"));
    }
    std::vector<std::string> seen;
};

class QuietInteractor : public LineupInteractorInputProtocol<LiveTypeData> {
public:
    void fetchLineupPage(std::int64_t, std::int64_t, std::string) override {}
};

TEST_F(LiveCardsTest, ATapOpensAStartedProgrammeAndShowsTheSheetForOneToCome) {
    // Declared before the section, which receives its address, so the home page is destroyed after
    // it.
    LiveFakeHome home;
    auto section = LiveLineupSectionController<LiveTVLargeFamily>::buildLive<QuietInteractor>(&home);
    section->presenter->entity = std::make_shared<LineupCellEntity<LiveTVLargeFamily>>();
    // Supplies the page's meta by hand, since QuietInteractor never delivers a page. The sheet's
    // expected text ends with this image path, which shows that the meta is passed along with the
    // item.
    section->presenter->entity->metaData =
        graphql::MetaData(kits::graphql::ResultMap{{"__typename", "Meta"}, {"image_path", "images/"}});
    auto event = programme("2023-11-15", "05:12");
    event.type = "live_event";
    event.clusterName = "On Air Now";
    LiveTypeData watched;
    watched.isContinueWatching = true;
    struct Case {
        const char* name;
        std::optional<LiveTypeData> item;
        std::vector<std::string> expected;
    };
    // At 05:13:20 the 05:12 event began 80 s ago and opens although its isLive flag is false; its
    // type becomes the action. The 05:14 programme is 40 s ahead, so it gets the sheet. Items
    // without a usable start, and a missing item, reach the home page with nothing.
    const Case cases[] = {
        {"started a minute ago",
         event,
         {"open https://www.orvo.example/tv/orvo action=live_event title=Evening Drama cluster=On Air Now"}},
        {"starts in under a minute", programme("2023-11-15", "05:14"), {"sheet Evening Drama images/"}},
        {"continue watching", watched, {}},
        {"no start", programme("2023-11-15", ""), {}},
        {"no item", std::nullopt, {}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        home.seen.clear();
        section->handleItemTap(entry.item);
        EXPECT_EQ(home.seen, entry.expected);
    }
    // Cuts the link to the home page, then repeats the tap that showed a sheet before. The list is
    // not cleared here: it is empty because the last case above records nothing, so a new final
    // case that does record would need a clear.
    section->delegateSection.reset();
    section->handleItemTap(programme("2023-11-15", "05:14"));
    EXPECT_TRUE(home.seen.empty()) << "no sheet without the home page";
}

} // namespace
} // namespace orvo
