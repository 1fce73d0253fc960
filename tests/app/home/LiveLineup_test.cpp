/*
 * Sends live lineup requests through the real interactor against scripted service answers and
 * checks the items that come out. Each fetch scripts one request, runs the interactor until the
 * work is drained and leaves one page or one failure in the recorder. Items are flattened to text
 * lines, so a whole page is compared at once, with its order and omissions. The last test skips
 * the service and maps a single event directly to pin down its time zone and label rules.
 */
#include "Classes/UI/Home/Lineup/LineupSectionInteractor.hpp"
#include "Classes/UI/Home/Lineup/LiveLineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/LiveTVFamilies.hpp"
#include "GraphQL/Operations/TypeLandscapeLargeWsQuery.hpp"

#include "LineupRequest.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

namespace json = boost::json;
using support::ScriptedAnswer;

// One live item as a line: title, day and start, live or soon (or how far it was watched), type
// and cluster name.
std::string describe(const LiveTypeData& item) {
    // Returns early because a continue-watching item is described by its progress, not by a start.
    // For other items, type and cluster are added only when set, so their absence in an expected
    // line is itself a check.
    if (item.isContinueWatching) {
        return "watched " + item.title + " " + std::to_string(item.lastDuration) + "/" +
               std::to_string(item.duration);
    }
    std::string line =
        item.title + " @" + item.todayDate + " " + item.start + (item.isLive ? " live" : " soon");
    if (!item.type.empty()) {
        line += " " + item.type;
    }
    if (!item.clusterName.empty()) {
        line += " [" + item.clusterName + "]";
    }
    return line;
}

// A loaded page adds one entry to both pages and totalPages, so the same index in the two lists
// belongs to the same answer. Failures are kept apart and shift neither list.
class LiveRecorder : public LineupInteractorOutputProtocol<LiveTypeData> {
public:
    void lineupPageLoaded(std::vector<LiveTypeData> items, std::optional<graphql::MetaData> meta) override {
        std::vector<std::string> lines;
        for (const auto& item : items) {
            lines.push_back(describe(item));
        }
        pages.push_back(lines);
        totalPages.push_back(totalPageOf(meta));
    }
    void lineupPageFailed(const std::string& message) override { failures.push_back(message); }
    std::vector<std::vector<std::string>> pages;
    std::vector<std::int64_t> totalPages;
    std::vector<std::string> failures;
};

// Both live rows ask with the large landscape query; the answers are the demo service's live-TV
// lineups.
class LiveLineupTest : public support::ScriptedAppFixture {
protected:
    // Scripts the answer before asking, because the interactor sends its request as soon as it is
    // called. The lineup id and page select the fixture route; the cluster name goes to the
    // interactor alone.
    template <class Family> void fetch(std::int64_t lineupId, std::int64_t page, const std::string& cluster) {
        service().script(testing::lineupRequest<graphql::TypeLandscapeLargeWsQuery>(lineupId, page),
                         ScriptedAnswer::fixtureGraphQL("graphql/live-tv.routes.json", "TypeLandscapeLargeWs",
                                                        R"({"lineup_id":)" + std::to_string(lineupId) +
                                                            R"(,"page":)" + std::to_string(page) + "}"),
                         1);
        // The local pointer keeps the interactor alive until the answer has been drained.
        auto interactor = std::make_shared<LineupSectionInteractor<Family>>();
        interactor->output = recorder;
        const auto before = recorder->pages.size() + recorder->failures.size();
        interactor->fetchLineupPage(lineupId, page, cluster);
        ASSERT_TRUE(drain());
        // Exactly one callback must arrive per request, either a page or a failure. A fatal
        // assertion in this helper leaves only the helper, so the calling test continues after it.
        ASSERT_EQ(recorder->pages.size() + recorder->failures.size(), before + 1);
    }

    std::shared_ptr<LiveRecorder> recorder = std::make_shared<LiveRecorder>();
};

TEST_F(LiveLineupTest, PagesReadGuideProgrammesAndEventsElseTheContinueWatchingList) {
    fetch<LiveTVLargeFamily>(26, 1, "On Air Now");
    fetch<LiveTVFamily>(43, 1, "Live on Orvo");
    fetch<LiveTVFamily>(43, 2, "Live on Orvo");
    fetch<LiveTVLargeFamily>(9022, 1, "Empty");
    // Stops the test if an earlier fetch delivered no page, before the indexed reads below would
    // run past the end.
    ASSERT_EQ(recorder->pages.size(), 4u);
    EXPECT_EQ(recorder->pages[0],
              (std::vector<std::string>{"Morning Bulletin @2023-11-15 05:00 live [On Air Now]",
                                        "Harbour Concert @2023-11-15 20:00 soon live_event [On Air Now]",
                                        "Evening Drama @2023-11-16 19:30 soon [On Air Now]"}))
        << "the large row reads a guide day from date and carries its title; the null entry, the "
           "foreign kind and the continue-watching list are left out";
    // The small row carries no cluster name in its items although one was passed in, unlike the
    // large row above.
    EXPECT_EQ(recorder->pages[1], (std::vector<std::string>{"Orvo Pagi @2023-11-15 05:00 live",
                                                            "City Marathon @2023-11-15 20:00 soon live_event",
                                                            "Night Derby @2023-11-15 05:30 live live_event"}))
        << "event starts in the service's zone; a \"LIVE\" label in any case is live";
    // This page holds only watched items: the continue-watching list is used when an answer has no
    // programmes or events, whereas page 0 ignored it.
    EXPECT_EQ(recorder->pages[2], (std::vector<std::string>{"watched Harbour Lights: The Storm 1200/3600",
                                                            "watched Night Market: Episode 2 0/0"}));
    EXPECT_TRUE(recorder->pages[3].empty()) << "status 0 without any list still delivers a page";
    EXPECT_EQ(recorder->totalPages, (std::vector<std::int64_t>{3, 2, 2, 1}));

    // A refused lineup reaches the failure callback with the service's own message and adds no
    // page.
    fetch<LiveTVLargeFamily>(9021, 1, "");
    EXPECT_EQ(recorder->failures, std::vector<std::string>{"Live lineup is resting"});

    // Rebuilds what was sent, in order, from the recorded bodies. Both row families use the same
    // operation, and the variables hold only page and lineup id, so the cluster name never leaves
    // the app.
    std::vector<std::string> asked;
    for (const auto& request : service().requests()) {
        const auto body = json::parse(request.body).as_object();
        asked.push_back(std::string(body.at("operationName").as_string()) + " " +
                        json::serialize(body.at("variables")));
    }
    EXPECT_EQ(asked, (std::vector<std::string>{R"(TypeLandscapeLargeWs {"page":1,"lineup_id":26})",
                                               R"(TypeLandscapeLargeWs {"page":1,"lineup_id":43})",
                                               R"(TypeLandscapeLargeWs {"page":2,"lineup_id":43})",
                                               R"(TypeLandscapeLargeWs {"page":1,"lineup_id":9022})",
                                               R"(TypeLandscapeLargeWs {"page":1,"lineup_id":9021})"}));
}

TEST_F(LiveLineupTest, AnEventStartsFromItsInstantInTheServicesZone) {
    using kits::graphql::ResultMap;
    struct Case {
        const char* name;
        std::optional<std::int64_t> liveAt;
        std::optional<std::string> label;
        std::string expected;
    };
    // A null live_at counts as instant 0, which is 07:00 at UTC+7. The instant 1700053200 is 13:00
    // UTC, hence 20:00. The label is compared without regard to case, and a missing or different
    // one means soon.
    const Case cases[] = {
        {"no live_at is 1970-01-01 00:00 UTC", std::nullopt, std::nullopt, " @1970-01-01 07:00 soon"},
        {"a label other than live is coming soon", 1700053200, "Upcoming", " @2023-11-15 20:00 soon"},
        {"live in lower case", 1700053200, "live", " @2023-11-15 20:00 live"},
    };
    // London is at UTC+0 in November, so a mapping that used the device's zone would read 13:00
    // instead of 20:00 and fail.
    platform::TimeZone::setCurrent(*platform::TimeZone::named("Europe/London"));
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The event has no title, which is why each expected line begins with a space before the
        // "@".
        ResultMap event{{"__typename", "LiveEventData"}};
        event.set("live_at", kits::graphql::nullable(entry.liveAt));
        event.set("label", kits::graphql::nullable(entry.label));
        EXPECT_EQ(describe(live_mapping::fromEvent(graphql::LiveEventData(event))), entry.expected)
            << "the device's own zone plays no part";
    }
}

} // namespace
} // namespace orvo
