/*
 * Checks how the home page's presenter turns delivered lineups into sections, and when it asks for
 * another page. The tests call the presenter directly with hand-built GraphQL values and then read
 * its state, while two fakes stand in for the page and the interactor and record what they are
 * told. A recorded request is not answered by itself: the test plays the service by calling
 * lineupsLoaded or lineupsFailed. Sections are compared as short strings, so a failed expectation
 * shows kind, lineup id and identifier.
 */
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeSectionEntities.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <string>
#include <typeinfo>
#include <vector>

namespace orvo {
namespace {

using graphql::LineupsData;
using kits::graphql::ResultList;
using kits::graphql::ResultMap;

class FakeHomePage : public HomeNewViewProtocol {
public:
    void updateList() override { ++updates; }
    void showLineupsFailure(const std::string& message) override { failures.push_back(message); }
    int updates = 0;
    std::vector<std::string> failures;
};

// The defaulted comparison lets whole request lists be compared in order. An absent category
// differs from any category number, 0 included.
struct PageRequest {
    std::int64_t page;
    std::optional<std::int64_t> categoryId;
    bool operator==(const PageRequest&) const = default;
};

class FakeHomeRequests : public HomeNewInteractorInputProtocol {
public:
    // Nothing is delivered from here, so the presenter stays loading until the test hands it a
    // page or a failure.
    void fetchLineups(std::int64_t page, std::optional<std::int64_t> categoryId) override {
        requests.push_back({page, categoryId});
    }
    std::vector<PageRequest> requests;
};

graphql::MetaData homeMetaWithPages(std::int64_t totalPage) {
    ResultMap pagination{{"__typename", "Pagination"}};
    pagination.set("total_page", kits::graphql::nullable(std::optional<std::int64_t>(totalPage)));
    return graphql::MetaData(ResultMap{{"__typename", "Meta"}, {"pagination", pagination}});
}

// A lineup of `type` whose home-page detail holds `items` entries of the default kind.
LineupsData::Datum lineup(std::int64_t id, const std::string& type, int items) {
    // With `items` 0 the data list is present but empty, which is how the tests build a lineup
    // without content; 2 gives entries with the ids 0 and 1.
    ResultList entries;
    for (int k = 0; k < items; ++k) {
        entries.push_back(ResultMap{{"__typename", "LineupContentData"}, {"id", k}});
    }
    ResultMap detail{{"__typename", "LineupTypeDefault"},
                     {"detail", ResultMap{{"__typename", "LineupContents"}, {"data", entries}}}};
    LineupsData::Datum::Args args;
    args.id = id;
    args.lineup_type = type;
    args.title = "Lineup " + std::to_string(id);
    args.lineup_type_detail = LineupsData::Datum::LineupTypeDetail(detail);
    return LineupsData::Datum::make(args);
}

// The list holds its sections through a common base, so the class is found by trying casts in
// turn. Portrait lineup 78 with identifier 3 reads "portrait 78 #3". A missing id shows as -1, and
// a class not tried here as "?", so it still takes its place in the compared list.
std::string kindOf(const kits::listdiff::ListDiffablePtr& section) {
    if (dynamic_cast<const HomeHeaderCellEntity*>(section.get()))
        return "HEADER";
    if (dynamic_cast<const CellSliderStoryEntity*>(section.get()))
        return "SLIDER_STORY";
    if (dynamic_cast<const CellStickyEntity*>(section.get()))
        return "STICKY";
    if (const auto* portrait = dynamic_cast<const VideoPortraitCellEntity*>(section.get()))
        return "portrait " + std::to_string(portrait->id.value_or(-1)) + " #" +
               std::to_string(portrait->identifier);
    return "?";
}

std::vector<std::string> kinds(const HomeNewPresenter& presenter) {
    std::vector<std::string> all;
    for (const auto& section : presenter.state().sections) {
        all.push_back(kindOf(section));
    }
    return all;
}

TEST(HomeNewPresenter, FixedSectionsFirstThenOnlyShownTypesWithDeliveredItems) {
    HomeNewPresenter presenter;
    // Lineup 79 has no items and 80 has a type that gets no section, so both are dropped. They use
    // up no identifier either: after the three fixed sections, 78 gets 3 and 81 gets 4.
    presenter.lineupsLoaded({lineup(78, "portrait", 2), lineup(79, "portrait", 0),
                             lineup(80, "portrait_disc", 3), lineup(81, "portrait", 1)},
                            std::nullopt);
    EXPECT_EQ(kinds(presenter), (std::vector<std::string>{"HEADER", "SLIDER_STORY", "STICKY",
                                                          "portrait 78 #3", "portrait 81 #4"}));
    const auto* first = dynamic_cast<const VideoPortraitCellEntity*>(presenter.state().sections[3].get());
    EXPECT_EQ(first->countFilled, 1);
    EXPECT_EQ(first->header->title, "Lineup 78");

    // A second delivery is appended and the numbering runs on from 4 to 5; were the fixed sections
    // added again, the number would be higher.
    presenter.lineupsLoaded({lineup(82, "portrait", 5)}, std::nullopt);
    EXPECT_EQ(kinds(presenter).back(), "portrait 82 #5") << "the fixed sections come once";
}

TEST(HomeNewPresenter, RemovingAnEmptySectionTakesThatSectionWhateverWentBefore) {
    auto page = std::make_shared<FakeHomePage>();
    HomeNewPresenter presenter;
    presenter.view = page.get();
    presenter.lineupsLoaded({lineup(1, "portrait", 1), lineup(2, "portrait", 1), lineup(3, "portrait", 1)},
                            std::nullopt);
    // Both pointers are taken before the first removal because positions shift: once lineup 2 is
    // gone, lineup 3 moves from index 5 to 4. Removal has to go by the section itself, not by a
    // remembered index.
    const auto second = presenter.state().sections[4];
    const auto third = presenter.state().sections[5];
    presenter.removeEmptySection(*second);
    presenter.removeEmptySection(*third);
    // The section is already gone, so this call must take nothing else and redraw nothing: one
    // delivery and two real removals make the 3 updates expected below.
    presenter.removeEmptySection(*third);
    EXPECT_EQ(kinds(presenter),
              (std::vector<std::string>{"HEADER", "SLIDER_STORY", "STICKY", "portrait 1 #3"}));
    EXPECT_EQ(page->updates, 3) << "the page and each removal";
}

class HomeNewPresenterPaging : public ::testing::Test {
protected:
    void SetUp() override {
        page = std::make_shared<FakeHomePage>();
        requests = std::make_shared<FakeHomeRequests>();
        presenter = std::make_shared<HomeNewPresenter>();
        presenter->view = page.get();
        presenter->interactor = requests;
    }
    int lastSection() const { return static_cast<int>(presenter->state().sections.size()) - 1; }

    std::shared_ptr<FakeHomePage> page;
    std::shared_ptr<FakeHomeRequests> requests;
    std::shared_ptr<HomeNewPresenter> presenter;
};

// The home page asks for the home page's lineups, a category's page for the category's.
TEST_F(HomeNewPresenterPaging, TheFirstPageIsTheOpenedPagesOwn) {
    struct Case {
        HomeNewInput input;
        std::optional<std::int64_t> categoryId;
    };
    // A category id counts only when the input's first flag is set: 12 with false still asks
    // without a category, 12 with true asks for category 12.
    for (const Case& test :
         {Case{{false, 0, "", false}, std::nullopt}, Case{{false, 12, "", false}, std::nullopt},
          Case{{true, 12, "Drama", false}, 12}}) {
        // Builds new fakes and a new presenter for each case, so the recorded list holds that
        // case's single request.
        SetUp();
        presenter->open(test.input);
        presenter->viewDidLoad();
        EXPECT_EQ(requests->requests, (std::vector<PageRequest>{{1, test.categoryId}}));
        EXPECT_TRUE(presenter->state().lineups.isLoading());
        EXPECT_EQ(presenter->state().input.titleCategory, test.input.titleCategory);
    }
}

TEST_F(HomeNewPresenterPaging, TheLastSectionAsksForTheNextPageOnceUntilThePagesRunOut) {
    presenter->open({true, 7, "News", false});
    presenter->viewDidLoad();
    presenter->sectionWillShow(0);
    EXPECT_EQ(requests->requests.size(), 1u) << "a page is on its way";

    presenter->lineupsLoaded({lineup(1, "portrait", 1), lineup(2, "portrait", 1)}, homeMetaWithPages(2));
    // The loaded value counts the lineups delivered, 2, not the five sections now shown. `page`
    // already names the page to ask for next.
    EXPECT_EQ(presenter->state().lineups, LoadState<std::size_t>::loaded(2));
    EXPECT_EQ(presenter->state().page, 2);
    EXPECT_EQ(presenter->state().totalPage, 2);
    EXPECT_EQ(page->updates, 1);

    presenter->sectionWillShow(lastSection() - 1);
    EXPECT_EQ(requests->requests.size(), 1u) << "only the last section asks";
    presenter->sectionWillShow(lastSection());
    // The call before this one started page 2, so this one falls while that page is loading and
    // must not ask twice.
    presenter->sectionWillShow(lastSection());
    EXPECT_EQ(requests->requests, (std::vector<PageRequest>{{1, 7}, {2, 7}}));

    presenter->lineupsLoaded({lineup(3, "portrait", 1)}, homeMetaWithPages(2));
    presenter->sectionWillShow(lastSection());
    EXPECT_EQ(requests->requests.size(), 2u) << "the last page has come";
    EXPECT_EQ(kinds(*presenter).back(), "portrait 3 #5");
}

TEST_F(HomeNewPresenterPaging, AFailedPageKeepsTheSectionsShowsItsTextAndMayBeAskedAgain) {
    presenter->viewDidLoad();
    presenter->lineupsLoaded({lineup(1, "portrait", 1)}, homeMetaWithPages(3));
    presenter->sectionWillShow(lastSection());
    presenter->lineupsFailed("Server in problem");
    EXPECT_EQ(page->failures, std::vector<std::string>{"Server in problem"});
    EXPECT_EQ(presenter->state().lineups, LoadState<std::size_t>::failed("Server in problem"));
    EXPECT_EQ(presenter->state().sections.size(), 4u) << "a failure changes no section";
    // The failure leaves `page` at 2, which is why showing the last section again repeats the
    // request for page 2 instead of skipping to 3.
    EXPECT_EQ(presenter->state().page, 2);

    presenter->sectionWillShow(lastSection());
    EXPECT_EQ(requests->requests,
              (std::vector<PageRequest>{{1, std::nullopt}, {2, std::nullopt}, {2, std::nullopt}}));
}

TEST_F(HomeNewPresenterPaging, APageAfterTheHomePageHasGoneIsKeptAndDrawsNothing) {
    presenter->viewDidLoad();
    // The fixture held the last owning reference, so this destroys the page. The presenter's view
    // must then read as null, and both deliveries below must cope with that.
    page.reset();
    presenter->lineupsLoaded({lineup(1, "portrait", 1)}, std::nullopt);
    presenter->lineupsFailed("Server in problem");
    EXPECT_EQ(presenter->view.get(), nullptr);
    EXPECT_EQ(kinds(*presenter),
              (std::vector<std::string>{"HEADER", "SLIDER_STORY", "STICKY", "portrait 1 #3"}));
}

} // namespace
} // namespace orvo
