/*
 * Runs a real LineupSectionPresenter between two recording fakes, one standing for the view and
 * one for the interactor. Each test plays both partners: it reports displayed cards through
 * willDisplayItem and hands over answers through lineupPageLoaded or lineupPageFailed. It then
 * compares the recorded requests and view steps with the presenter's own state. The fake
 * interactor never answers, so a request stays in flight until the test delivers its result, which
 * lets the paging tests choose exactly when a page arrives.
 */
#include "Classes/UI/Home/Lineup/LineupSectionPresenter.hpp"
#include "Classes/UI/Home/Lineup/PortraitFamily.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

struct Request {
    std::int64_t lineupId;
    std::int64_t page;
    std::string clusterName;
    // Lets EXPECT_EQ compare whole request lists, so an extra or misordered request fails the test
    // as well as a wrong field.
    bool operator==(const Request&) const = default;
};

class FakeInteractor : public LineupInteractorInputProtocol<PortraitTypeData> {
public:
    void fetchLineupPage(std::int64_t lineupId, std::int64_t page, std::string clusterName) override {
        requests.push_back({lineupId, page, std::move(clusterName)});
    }
    std::vector<Request> requests;
};

// All four calls go into one list, so a test checks their order across methods, such as the
// spinner going off before the reload.
class FakeSection : public LineupSectionViewProtocol {
public:
    void reloadItems() override { steps.push_back("reload"); }
    void showLoadingView() override { steps.push_back("spinner on"); }
    void hideLoadingView() override { steps.push_back("spinner off"); }
    void showToast(const std::string& message) override { steps.push_back("toast " + message); }
    std::vector<std::string> steps;
};

// An absent total still sets the total_page key, through nullable, so the "no total_page" case
// exercises a null field inside a present pagination object.
graphql::MetaData metaWithTotalPage(std::optional<std::int64_t> totalPage) {
    using kits::graphql::ResultMap;
    ResultMap pagination{{"__typename", "Pagination"}};
    pagination.set("total_page", kits::graphql::nullable(totalPage));
    return graphql::MetaData(ResultMap{{"__typename", "Meta"}, {"pagination", pagination}});
}

std::vector<PortraitTypeData> cards(int count) {
    // Ids restart at 0 for every call, so pages built here repeat each other's ids.
    std::vector<PortraitTypeData> items(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        items[static_cast<std::size_t>(k)].id = k;
    }
    return items;
}

class LineupSectionPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        section = std::make_shared<FakeSection>();
        interactor = std::make_shared<FakeInteractor>();
        presenter = std::make_shared<LineupSectionPresenter<PortraitFamily>>();
        // The presenter gets only a raw pointer, leaving the fixture's shared_ptr as the owner of
        // the fake. Resetting section therefore destroys the view, which the last test relies on.
        presenter->view = section.get();
        presenter->interactor = interactor;
        presenter->entity = std::make_shared<LineupCellEntity<PortraitFamily>>();
        presenter->entity->id = 78;
        presenter->entity->header = HeaderTitleCollectionViewEntity{"Popular", 78, true};
    }

    // Shows the cards from `first` to `last` (nested sections) in order.
    void show(int first, int last) {
        for (int s = first; s <= last; ++s) {
            presenter->willDisplayItem(s);
        }
    }
    std::vector<std::int64_t> pagesAsked() const {
        std::vector<std::int64_t> pages;
        for (const auto& request : interactor->requests) {
            pages.push_back(request.page);
        }
        return pages;
    }

    std::shared_ptr<FakeSection> section;
    std::shared_ptr<FakeInteractor> interactor;
    std::shared_ptr<LineupSectionPresenter<PortraitFamily>> presenter;
};

TEST_F(LineupSectionPresenterTest, TheFirstPageAsksForTheLineupUnderItsHeaderTitle) {
    presenter->loadFirstPage();
    EXPECT_EQ(interactor->requests, (std::vector<Request>{{78, 1, "Popular"}}));
    EXPECT_EQ(presenter->entity->countFilled, 2);
    EXPECT_EQ(section->steps, std::vector<std::string>{"spinner on"});

    // Page 1 is still unanswered here, so the page number has not moved and loadNextPage asks for
    // page 1 again, now with lineup 0 and an empty cluster name.
    presenter->entity->id.reset();
    presenter->entity->header.reset();
    presenter->loadNextPage();
    EXPECT_EQ(interactor->requests.back(), (Request{0, 1, ""})) << "no id asks for lineup 0";
}

TEST_F(LineupSectionPresenterTest, NextPagesGoOutAtTheSecondToLastCardAndNeverPastTheLast) {
    presenter->loadFirstPage();
    // With 5 cards the trigger is index 3, so showing 0 to 2 asks for nothing. Showing 3 again
    // while page 2 is in flight sends no second request. After page 2 there are 10 cards and the
    // trigger moves to index 8; after page 3 there are 15, but index 13 would need page 4 of 3.
    presenter->lineupPageLoaded(cards(5), metaWithTotalPage(3));
    show(0, 2);
    EXPECT_EQ(pagesAsked(), (std::vector<std::int64_t>{1}));
    show(3, 3);
    EXPECT_EQ(pagesAsked(), (std::vector<std::int64_t>{1, 2}));
    show(3, 4);
    EXPECT_EQ(pagesAsked(), (std::vector<std::int64_t>{1, 2})) << "one request in flight";
    presenter->lineupPageLoaded(cards(5), metaWithTotalPage(3));
    show(5, 8);
    EXPECT_EQ(pagesAsked(), (std::vector<std::int64_t>{1, 2, 3}));
    presenter->lineupPageLoaded(cards(5), metaWithTotalPage(3));
    show(9, 14);
    EXPECT_EQ(pagesAsked(), (std::vector<std::int64_t>{1, 2, 3})) << "page 4 is past total_page 3";
    ASSERT_EQ(presenter->sectionViewModels.size(), 15u);
    // The card at position 14 carries id 4, yet its identifier is 14: identifiers follow the
    // position in the row, which keeps them distinct although the ids repeat.
    EXPECT_EQ(presenter->sectionViewModels[14]->diffIdentifier(), kits::listdiff::DiffIdentifier(14));
}

TEST_F(LineupSectionPresenterTest, ShortOrUnpagedLineupsAskForNothingMore) {
    struct Case {
        const char* name;
        int cards;
        std::optional<std::int64_t> totalPage;
        int shown;
        std::vector<std::int64_t> pages;
    };
    // The trigger is the card count minus 2. One card gives -1, which no card matches; two cards
    // give index 0. A missing total counts as 0, so page 2 is already past the end even when index
    // 3 shows.
    const Case cases[] = {
        {"one card never asks again", 1, 5, 0, {1}},
        {"two cards ask when the first shows", 2, 5, 0, {1, 2}},
        {"no total_page reads as 0", 5, std::nullopt, 3, {1}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Replaces the presenter and both fakes, so requests of the previous case do not count in
        // this one.
        SetUp();
        presenter->loadFirstPage();
        presenter->lineupPageLoaded(cards(entry.cards), metaWithTotalPage(entry.totalPage));
        show(0, entry.shown);
        EXPECT_EQ(pagesAsked(), entry.pages);
    }
}

TEST_F(LineupSectionPresenterTest, AnswersDriveTheSpinnerTheRowAndTheToast) {
    presenter->loadFirstPage();
    presenter->lineupPageLoaded({}, metaWithTotalPage(2));
    EXPECT_EQ(presenter->page, 2) << "an empty page still advances";
    EXPECT_TRUE(presenter->sectionViewModels.empty());
    EXPECT_EQ(section->steps, (std::vector<std::string>{"spinner on", "spinner off", "reload"}));

    // This answer is delivered without a request, which is why page 2 is missing from the pages
    // asked below. It moves the page to 3, and index 1 of 3 cards then triggers that request.
    presenter->lineupPageLoaded(cards(3), metaWithTotalPage(4));
    section->steps.clear();
    show(0, 1);
    EXPECT_TRUE(presenter->isWaiting);
    presenter->lineupPageFailed("Lineup not found");
    EXPECT_EQ(section->steps,
              (std::vector<std::string>{"spinner on", "spinner off", "toast Lineup not found"}));
    // A failure leaves page and totalPage as they were and causes no reload, so the cards already
    // loaded stay in the row.
    EXPECT_EQ(presenter->page, 3);
    EXPECT_EQ(presenter->totalPage, 4);
    show(0, 2);
    EXPECT_EQ(pagesAsked(), (std::vector<std::int64_t>{1, 3})) << "no retry after a failed page";
}

TEST_F(LineupSectionPresenterTest, ARowRebuiltWhileStillScrollsBackToWhereItStood) {
    presenter->loadFirstPage();
    presenter->lineupPageLoaded(cards(5), metaWithTotalPage(1));
    show(0, 2);
    EXPECT_EQ(presenter->index, 2);
    // Clearing isScrolling makes the next display count as a rebuild. That call returns true,
    // leaves index at 2 instead of storing 0, and sets isScrolling again, so the following card is
    // handled normally and returns false.
    presenter->isScrolling = false;
    EXPECT_TRUE(presenter->willDisplayItem(0));
    EXPECT_EQ(presenter->index, 2) << "the restore keeps the stored position";
    EXPECT_TRUE(presenter->isScrolling);
    EXPECT_FALSE(presenter->willDisplayItem(1));
}

TEST_F(LineupSectionPresenterTest, AnswersAfterTheSectionHasGoneChangeOnlyThePresenter) {
    presenter->loadFirstPage();
    // Destroys the view while page 1 is unanswered. Both late answers must then skip their view
    // calls, yet the two cards are still stored.
    section.reset();
    presenter->lineupPageLoaded(cards(2), metaWithTotalPage(1));
    presenter->lineupPageFailed("late");
    EXPECT_EQ(presenter->sectionViewModels.size(), 2u);
}

} // namespace
} // namespace orvo
