/*
 * Exercises the home page's horizontal slider in three stages: the presenter's paging and card
 * building, the routing of a tapped card, and the interactor's requests. The presenter runs
 * between a fake interactor that only notes requests and a fake section that logs view calls, so a
 * test plays the service itself by calling lineupPageLoaded() or hideEmptySection(). The tap tests
 * swap in a fake home that logs where a card was sent. The interactor tests use the scripted
 * service and note which of the two output calls came back.
 */
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellInteractor.hpp"
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellPresenter.hpp"
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCellSectionController.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "GraphQL/Operations/HomePageLineupContentsQuery.hpp"
#include "LineupRequest.hpp"
#include "support/ScriptedAppFixture.hpp"

#include "platform/uikit/TypeName.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

namespace json = boost::json;
using kits::graphql::ResultList;
using kits::graphql::ResultMap;
using std::int64_t;
using support::ScriptedAnswer;

// The defaulted comparison lets a test match whole request lists, as in {{12, 1, 5}} for lineup
// 12, page 1, five items.
struct HorizontalRequest {
    int64_t lineupId, page, pageSize;
    bool operator==(const HorizontalRequest&) const = default;
};

class HorizontalFakeInteractor : public HomeHorizontalCellInteractorInputProtocol {
public:
    // Notes the request and never answers, so a page stays on its way until the test delivers or
    // fails it.
    void fetchLineupPage(int64_t lineupId, int64_t page, int64_t pageSize) override {
        requests.push_back({lineupId, page, pageSize});
    }
    std::vector<HorizontalRequest> requests;
};

class HorizontalFakeSection : public HomeHorizontalCellViewProtocol {
public:
    // The view calls share one log, which lets a test check their order as well as their number.
    void reloadItems() override { steps.push_back("reload"); }
    void showLoadingView() override { steps.push_back("spinner on"); }
    void hideLoadingView() override { steps.push_back("spinner off"); }
    void removeSection() override { steps.push_back("remove"); }
    std::vector<std::string> steps;
};

// Builds the raw result map of one lineup entry. The content id is the id plus 1000, so a mix-up
// of the two shows: item(3, "episode") has content_id 1003.
ResultMap item(int64_t id, const std::string& type, int64_t lineupId = 12) {
    return ResultMap{{"__typename", std::string("LineupContentData")},
                     {"id", id},
                     {"content_id", id + 1000},
                     {"content_type", type},
                     {"lineup_id", lineupId},
                     {"sorting", id}};
}

// Extends an ordinary entry with the nested detail of a guide programme. The portrait and
// landscape paths may be null, while the square one is fixed at s.jpg.
ResultMap guideItem(int64_t id, std::optional<std::string> portrait, std::optional<std::string> landscape) {
    ResultMap data{{"__typename", std::string("LiveEPGData")}};
    data.set("portrait_image", kits::graphql::nullable(portrait));
    data.set("landscape_image", kits::graphql::nullable(landscape));
    data.set("square_image", std::string("s.jpg"));
    auto entry = item(id, "live_epg");
    entry.set("content_type_detail",
              ResultMap{{"__typename", std::string("ContentTypeLiveEPG")},
                        {"detail", ResultMap{{"__typename", std::string("LiveEPG")}, {"data", data}}}});
    return entry;
}

// Wraps the maps as a page's item list. The elements are optional because a page may hold null
// entries, which a test inserts afterwards.
LineupContentItems items(const std::vector<ResultMap>& maps) {
    std::vector<std::optional<graphql::LineupContentData::Datum>> list;
    for (const auto& map : maps) {
        list.emplace_back(graphql::LineupContentData::Datum(map));
    }
    return list;
}

// Builds the page's meta; a missing total or video path is written as an explicit null under its
// key rather than left out.
graphql::MetaData meta(std::optional<int64_t> totalPage,
                       std::optional<std::string> videoPath = std::nullopt) {
    ResultMap pagination{{"__typename", std::string("Pagination")}};
    pagination.set("total_page", kits::graphql::nullable(totalPage));
    ResultMap map{{"__typename", std::string("Meta")}, {"pagination", pagination}};
    map.set("video_path", kits::graphql::nullable(videoPath));
    return graphql::MetaData(map);
}

// Gives count programme entries with consecutive ids: programs(5, 5) has ids 5 to 9.
std::vector<ResultMap> programs(int64_t first, int count) {
    std::vector<ResultMap> list;
    for (int k = 0; k < count; ++k) {
        list.push_back(item(first + k, "program"));
    }
    return list;
}

class HomeHorizontalPresenterTest : public ::testing::Test {
protected:
    // Wires a presenter to the fakes and shows it lineup 12. Tests also call this by hand after
    // replacing the presenter; the section and interactor are then reused, together with what they
    // have logged.
    void SetUp() override {
        presenter->view = section.get();
        presenter->interactor = interactor;
        auto entity = std::make_shared<HomeHorizontalCellEntity>();
        entity->id = 12;
        entity->title = "Tonight";
        entity->type = "horizontal";
        entity->header = HeaderTitleCollectionViewEntity{"Tonight", 12, true};
        presenter->show(std::move(entity));
    }
    // at() throws for a missing card and the reference cast throws for a card of another type, so
    // a wrong index or type fails the test.
    const SliderHomeHorizontalCellEntity& card(std::size_t k) const {
        return dynamic_cast<const SliderHomeHorizontalCellEntity&>(*presenter->state().cards.at(k));
    }
    // Reports the items first to last, both included, as coming on screen, as scrolling would.
    void show(int first, int last) {
        for (int s = first; s <= last; ++s) {
            presenter->willDisplayItem(s);
        }
    }

    std::shared_ptr<HorizontalFakeSection> section = std::make_shared<HorizontalFakeSection>();
    std::shared_ptr<HorizontalFakeInteractor> interactor = std::make_shared<HorizontalFakeInteractor>();
    std::shared_ptr<HomeHorizontalCellPresenter> presenter = std::make_shared<HomeHorizontalCellPresenter>();
};

TEST_F(HomeHorizontalPresenterTest, PagesAreAskedOnceEachUpToTheLastPage) {
    presenter->loadFirstPage();
    presenter->loadFirstPage(); // the cell configured again while page 1 is on its way
    EXPECT_EQ(interactor->requests, (std::vector<HorizontalRequest>{{12, 1, 5}}));
    EXPECT_EQ(presenter->state().clusterName, "Tonight");

    // The test answers page 1 itself; the total of 3 pages is what later stops the paging.
    presenter->lineupPageLoaded(items(programs(0, 5)), meta(3));
    ASSERT_EQ(presenter->state().cards.size(), 5u);
    EXPECT_EQ(card(4).identifier, 4);
    EXPECT_EQ(card(0).homepageId, 12);
    EXPECT_EQ(card(0).contentType, "program");
    EXPECT_EQ(card(0).potraitImage, "") << "only guide items carry pictures";
    EXPECT_EQ(card(0).type, "horizontal");
    EXPECT_EQ(card(0).homepageTitle, "Tonight");
    EXPECT_EQ(card(0).clusterName, "Tonight");
    // The state holds the page to ask for next, not the one just delivered.
    EXPECT_EQ(presenter->state().page, 2);
    presenter->loadFirstPage();
    EXPECT_EQ(interactor->requests.size(), 1u) << "page 1 is delivered";

    // With five cards, index 3 is the second-to-last, and showing it asks for page 2 before the
    // end of the row is reached.
    show(0, 3);
    show(3, 3); // the second-to-last card again while page 2 is on its way
    EXPECT_EQ(interactor->requests.back(), (HorizontalRequest{12, 2, 5}));
    EXPECT_EQ(interactor->requests.size(), 2u);
    presenter->lineupPageLoaded(items(programs(5, 5)), meta(3));
    // Ten cards are loaded now, so index 8 is the second-to-last and brings the request for page
    // 3.
    show(4, 8);
    presenter->lineupPageLoaded(items(programs(10, 2)), meta(3));
    // Index 10 is the second-to-last of twelve cards, but page 3 was the last of the total, so no
    // fourth request follows.
    show(9, 11);
    std::vector<int64_t> pages;
    for (const auto& request : interactor->requests) {
        pages.push_back(request.page);
    }
    EXPECT_EQ(pages, (std::vector<int64_t>{1, 2, 3})) << "nothing past total_page";
    EXPECT_EQ(section->steps.front(), "spinner on");
    // The spinner belongs to the first page alone: three pages were delivered and it was taken
    // away once.
    EXPECT_EQ(std::count(section->steps.begin(), section->steps.end(), "spinner off"), 1);
}

TEST_F(HomeHorizontalPresenterTest, PagesWithNullsUnknownKindsAndGuidePictures) {
    struct Case {
        const char* name;
        LineupContentItems items;
        std::optional<std::string> videoPath;
        std::vector<std::string> types;
        std::vector<std::string> portraits;
    };
    auto withNull = items({item(1, "program"), item(2, "podcast"), item(3, "episode")});
    // Puts a null in second place, giving programme, null, podcast, episode; two of these four
    // become cards.
    withNull->insert(withNull->begin() + 1, std::nullopt);
    auto untyped = item(4, "x");
    // Sets the key to null, so the entry has a content type field without a value, which is
    // different from a kind the app does not know.
    untyped.set("content_type", nullptr);
    const Case cases[] = {
        {"a null entry and an unknown kind are skipped, the page completes",
         withNull,
         "b/",
         {"program", "episode"},
         {"", ""}},
        {"no content type at all is skipped",
         items({untyped, item(5, "clip")}),
         std::nullopt,
         {"clip"},
         {""}},
        {"guide pictures are the video path and the entry's own paths",
         items({guideItem(6, "p.jpg", std::nullopt)}),
         "https://img/",
         {"live_epg"},
         {"https://img/p.jpg"}},
        {"an absent item list is an empty page", std::nullopt, std::nullopt, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        presenter = std::make_shared<HomeHorizontalCellPresenter>();
        // Connects the new presenter, so each case starts without cards and at its first page.
        SetUp();
        // The page is delivered without having been asked for; the presenter takes it all the
        // same.
        presenter->lineupPageLoaded(test.items, meta(1, test.videoPath));
        std::vector<std::string> types, portraits;
        for (std::size_t k = 0; k < presenter->state().cards.size(); ++k) {
            types.push_back(card(k).contentType.value_or("-"));
            portraits.push_back(card(k).potraitImage.value_or("-"));
            // The identifier is the place among the cards kept, not the entry's id: in the first
            // case ids 1 and 3 become 0 and 1.
            EXPECT_EQ(card(k).identifier, static_cast<int64_t>(k));
        }
        EXPECT_EQ(types, test.types);
        EXPECT_EQ(portraits, test.portraits);
        // A page moves the count on even when it brought no cards; otherwise an empty page would
        // be asked for again.
        EXPECT_EQ(presenter->state().page, 2) << "the page counts as delivered";
        EXPECT_FALSE(presenter->state().lastPage.isLoading());
    }
    presenter = std::make_shared<HomeHorizontalCellPresenter>();
    SetUp();
    presenter->lineupPageLoaded(items({guideItem(7, "p.jpg", std::nullopt)}), meta(1, "b/"));
    // The picture is the video path followed by the entry's path, so an absent path adds nothing
    // to "b/".
    EXPECT_EQ(card(0).landscapeImage, "b/") << "a missing landscape path leaves the base";
    EXPECT_EQ(card(0).squareImage, "b/s.jpg");
}

TEST_F(HomeHorizontalPresenterTest, OnlyAFailureBeforeAnyPageRemovesTheSection) {
    presenter->loadFirstPage();
    presenter->hideEmptySection();
    // The failure first ends the spinner and reloads the items, and only then asks for the section
    // to be removed.
    EXPECT_EQ(section->steps, (std::vector<std::string>{"spinner on", "spinner off", "reload", "remove"}));
    EXPECT_EQ(presenter->state().entity->header->isContentAvailable, false);
    presenter->hideEmptySection();
    EXPECT_EQ(std::count(section->steps.begin(), section->steps.end(), "remove"), 1) << "asked once";

    presenter = std::make_shared<HomeHorizontalCellPresenter>();
    // The interactor and section outlive the replaced presenter, so their logs are emptied, or the
    // counts below would include the first half's calls.
    interactor->requests.clear();
    SetUp();
    section->steps.clear();
    presenter->lineupPageLoaded(items(programs(0, 5)), meta(3));
    // Showing index 3 of five asks for page 2, the one request counted at the end.
    show(0, 3);
    presenter->hideEmptySection(); // page 2 fails
    EXPECT_EQ(std::count(section->steps.begin(), section->steps.end(), "remove"), 0);
    EXPECT_EQ(presenter->state().cards.size(), 5u);
    // Index 3 would ask for page 2 if that were still open; after the failure the count stays at
    // 1.
    show(3, 4);
    EXPECT_EQ(interactor->requests.size(), 1u) << "no retry after a failed next page";
}

// The home page as the cards reach it.
class HorizontalFakeHome : public HomeNewSectionControllerDelegate, public HomeHorizontalItemSectionDelegate {
public:
    void showPopUpMessage(const std::string& message) override { seen.push_back("pop-up " + message); }
    void showSectionToast(const std::string& message) override { seen.push_back("toast " + message); }
    void openLineupItem(const LandscapeLargeCollectionCellEntity&) override {}
    void updateList() override {}
    void removeEmptySection(const kits::listdiff::ListDiffable&) override {}
    void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool) override {
        // Through a reference to a polymorphic object typeid gives the actual class, so the log
        // names the concrete view controller.
        const auto& shown = *screen;
        seen.push_back("push " + platform::plainTypeName(typeid(shown)));
        // Keeps the pushed screen alive after the call returns, as a navigation stack would.
        pushed = std::move(screen);
    }
    void openWebLink(const std::string&, int64_t, const std::string&) override {}
    void pushNavigationWithType(ContentTapItem item) override {
        // The type is logged as it arrives, so the "-" expected for a card without a type comes
        // from the controller and not from this fake.
        seen.push_back("router " + item.type + " " + std::to_string(item.id) + " " + item.programId);
    }
    void openContent(const LandscapeLargeCollectionCellEntity& item) override {
        // An absent permalink or type is logged as "-" and an absent content id as "none", which
        // keeps it apart from an id of 0.
        seen.push_back("route " + item.permalink.value_or("-") + " " +
                       (item.contentId ? std::to_string(*item.contentId) : "none") + " " +
                       item.contentType.value_or("-"));
    }
    // The interface asks for a mutable pointer from a const method; the cast is valid because the
    // tests create the fake as a non-const object.
    HomeNewSectionControllerDelegate* home() const override { return const_cast<HorizontalFakeHome*>(this); }
    std::vector<std::string> seen;
    std::shared_ptr<platform::UIViewController> pushed;
};

class SliderCardTapTest : public support::ScriptedAppFixture {};

TEST_F(SliderCardTapTest, ATapOpensByContentType) {
    struct Case {
        const char* name;
        std::optional<std::string> contentType, link, actionType;
        std::string expected;
    };
    const Case cases[] = {
        {"live opens the live event", "live", std::nullopt, std::nullopt, "push LiveEventNewViewController"},
        {"special with a numeric link", "special", "123", "default", "route 123 123 default"},
        {"special without a link", "special", std::nullopt, "url", "route - 0 url"},
        {"special with a word", "special", "abc", "genre", "route abc none genre"},
        {"anything else goes to the home router", "episode", std::nullopt, std::nullopt,
         "router episode 77 0"},
        {"no type at all", std::nullopt, std::nullopt, std::nullopt, "router - 77 0"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto home = std::make_shared<HorizontalFakeHome>();
        auto entity = std::make_shared<SliderHomeHorizontalCellEntity>();
        // The card's own id reaches the home router, whereas a special takes its id from the link:
        // "123" gives 123, no link gives 0 and "abc" gives none.
        entity->contentId = 77;
        entity->contentType = test.contentType;
        entity->link = test.link;
        entity->actionType = test.actionType;
        SliderHomeHorizontalCellSectionController controller;
        // The fake implements two interfaces, so the cast names the one the controller is to use.
        // The home is declared before the controller and is therefore destroyed after it.
        controller.delegate = static_cast<HomeHorizontalItemSectionDelegate*>(home.get());
        controller.didUpdateToObject(entity);
        controller.didSelectItem(0);
        // One tap must reach exactly one destination; the assertion also guards the index in the
        // next line.
        ASSERT_EQ(home->seen.size(), 1u);
        EXPECT_EQ(home->seen[0], test.expected);
    }
}

// Each page of a lineup's contents, answered by the demo service's fixtures for the home slider.
class HomeHorizontalInteractorTest : public support::ScriptedAppFixture {
protected:
    class Recorder : public HomeHorizontalCellInteractorOutputProtocol {
    public:
        // Counts the list as delivered, null entries and unknown kinds included, since skipping
        // them is the presenter's work. An absent list counts as 0.
        void lineupPageLoaded(LineupContentItems items, std::optional<graphql::MetaData>) override {
            answers.push_back("page of " + std::to_string(items ? items->size() : 0));
        }
        void hideEmptySection() override { answers.push_back("hide"); }
        std::vector<std::string> answers;
    };

    // Page `page` of five of lineup `lineupId`, answered by `answer` (by default the fixture's).
    std::string fetch(int64_t lineupId, int64_t page, std::optional<ScriptedAnswer> answer = std::nullopt) {
        // The same text serves to match the request and to pick the fixture's answer. For lineup
        // 45, page 2 it is {"page":2,"page_size":5,"lineup_id":45}.
        const std::string variables = R"({"page":)" + std::to_string(page) +
                                      R"(,"page_size":5,"lineup_id":)" + std::to_string(lineupId) + "}";
        service().script(
            testing::graphQLRequest(graphql::HomePageLineupContentsQuery(page, 5, lineupId), variables),
            answer ? *answer
                   : ScriptedAnswer::fixtureGraphQL("graphql/home-slider.routes.json",
                                                    "HomePageLineupContents", variables),
            1);
        // The number of answers beforehand shows whether a new one came; without it a silent fetch
        // would return the previous answer.
        const auto before = recorder->answers.size();
        interactor->fetchLineupPage(lineupId, page, 5);
        // An EXPECT is used because GoogleTest's ASSERT macros return without a value and do not
        // compile in a function that returns a string.
        EXPECT_TRUE(drain());
        return recorder->answers.size() > before ? recorder->answers.back() : "<no answer>";
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // The initialiser reads recorder, and members are initialised in the order of declaration, so
    // recorder has to stay above this one.
    std::shared_ptr<HomeHorizontalCellInteractor> interactor = [this] {
        auto made = std::make_shared<HomeHorizontalCellInteractor>();
        made->output = recorder;
        return made;
    }();
};

TEST_F(HomeHorizontalInteractorTest, EachPageSendsItsVariablesAndFailuresHideTheSection) {
    // The token is stored before the first fetch, because the requests are checked for it in their
    // x_api_token header.
    Defaults::set(DefaultsKeys::token, "tok-7");
    const struct {
        int64_t lineupId, page;
        std::string expected;
    } cases[] = {
        {45, 1, "page of 8"}, // the fixture's page 1: a null entry, a podcast and a quiz among them
        {45, 2, "page of 5"}, {45, 3, "page of 2"}, {49, 1, "hide"}, // status 4 with a message
        {50, 1, "page of 0"},                                        // status 0 without data
    };
    for (const auto& test : cases) {
        EXPECT_EQ(fetch(test.lineupId, test.page), test.expected) << test.lineupId << " page " << test.page;
    }
    const auto requests = service().requests();
    ASSERT_EQ(requests.size(), 5u);
    // Requests are compared with the cases by position, which works because each fetch is drained
    // before the next begins.
    for (std::size_t k = 0; k < requests.size(); ++k) {
        const auto body = json::parse(requests[k].body).as_object();
        EXPECT_EQ(body.at("operationName"), "HomePageLineupContents");
        EXPECT_EQ(body.at("variables"),
                  (json::value{{"page", cases[k].page}, {"page_size", 5}, {"lineup_id", cases[k].lineupId}}));
        EXPECT_EQ(support::headerOf(requests[k], "x_api_token"), "tok-7");
    }

    // A transport failure with a body that is not JSON ends in the same call as an error status
    // inside a valid answer. It comes after the request count above, which it would otherwise
    // raise to six.
    EXPECT_EQ(fetch(51, 1, ScriptedAnswer::text("down", 503)), "hide");
}

} // namespace
} // namespace orvo
