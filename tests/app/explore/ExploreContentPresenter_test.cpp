#include "Classes/UI/Explore/ExploreContent/ExploreContentPresenter.hpp"

#include "FakeExplorePresenter.hpp"

#include "ItemIds.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// A genre page that writes down what it is told to draw.
struct RecordingGenrePage : ExploreContentView {
    std::vector<std::string> draws;
    void drawItems() override { draws.push_back("items"); }
    void drawNetworkActivity(bool active) override {
        draws.push_back(active ? "activity on" : "activity off");
    }
    void endRefreshing() override { draws.push_back("refreshed"); }
};

// A genre answer of `count` programmes numbered from `first`.
GenreCategoryModel genrePage(int count, int first = 1) {
    GenreCategoryModel model;
    model.data.emplace();
    for (int i = 0; i < count; ++i) {
        ItemGenreCategoryModel item;
        item.id = first + i;
        item.title = "Programme " + std::to_string(first + i);
        model.data->push_back(item);
    }
    return model;
}

class ExploreContentPresenterTest : public ::testing::Test {
protected:
    ExploreContentPresenter& open(std::int64_t genreId) {
        presenter = std::make_unique<ExploreContentPresenter>(page.get(),
                                                              std::make_unique<FakeExplorePresenter>(asked));
        presenter->open({genreId, "Comedy"});
        presenter->viewDidLoad();
        return *presenter;
    }
    // The explore presenter's answer to the page in flight, as it reports one.
    void answer(const GenreCategoryModel& model) {
        presenter->showGenreCategory(model);
        presenter->finishLoading();
    }
    void fail(const std::string& message) {
        presenter->showFailure(message);
        presenter->finishLoading();
    }
    std::vector<std::int64_t> ids() const { return itemIds(presenter->state().items); }

    std::vector<std::string> asked;
    std::unique_ptr<RecordingGenrePage> page = std::make_unique<RecordingGenrePage>();
    std::unique_ptr<ExploreContentPresenter> presenter;
};

TEST_F(ExploreContentPresenterTest, TheFirstPageIsTheGenresOrTheRecommendations) {
    const struct {
        std::int64_t genreId;
        const char* request;
    } cases[] = {
        {2, "genre 2 program  1/21"},
        {ExploreContentState::kForYouGenreId, "recommendation | 1/21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.genreId);
        asked.clear();
        page->draws.clear();
        open(c.genreId);
        EXPECT_EQ(asked, (std::vector<std::string>{c.request}));
        EXPECT_TRUE(presenter->state().requesting());
        EXPECT_EQ(page->draws, (std::vector<std::string>{"activity on", "items"}));
    }
}

// Pages of 21 go on; a shorter page is the last; nothing is asked twice at once.
TEST_F(ExploreContentPresenterTest, AFullPageLetsTheNextOneCome) {
    open(2);
    presenter->nearEnd();
    EXPECT_EQ(asked.size(), 1u) << "the first page is still in flight";
    answer(genrePage(21));
    EXPECT_TRUE(presenter->state().morePages);
    EXPECT_FALSE(presenter->state().requesting());
    EXPECT_EQ(presenter->state().lastPage.value() ? *presenter->state().lastPage.value() : 0u, 21u);
    presenter->nearEnd();
    presenter->nearEnd();
    EXPECT_EQ(asked, (std::vector<std::string>{"genre 2 program  1/21", "genre 2 program  2/21"}));
    answer(genrePage(5, 22));
    EXPECT_EQ(ids().size(), 26u);
    EXPECT_EQ(ids().back(), 26);
    EXPECT_FALSE(presenter->state().morePages);
    presenter->nearEnd();
    EXPECT_EQ(asked.size(), 2u) << "a short page is the last";
}

// A failure stops the paging and its text fills the empty cell until a page comes; the list keeps
// its items. A pull to refresh asks for the first page again and replaces the list.
TEST_F(ExploreContentPresenterTest, AFailureShowsUntilARefreshBringsAPage) {
    open(2);
    fail("Server in problem");
    EXPECT_FALSE(presenter->state().requesting());
    EXPECT_EQ(presenter->state().emptyTexts(),
              (std::pair<std::string, std::string>{"Ooops, something went wrong", "Server in problem"}));
    presenter->nearEnd();
    EXPECT_EQ(asked.size(), 1u) << "no paging after a failure";

    presenter->refresh();
    EXPECT_EQ(asked.back(), "genre 2 program  1/21");
    answer(genrePage(21));
    EXPECT_EQ(presenter->state().lastPage.failure(), nullptr);
    EXPECT_EQ(presenter->state().emptyTexts().first, "Ups! We can’t find that.");
    presenter->nearEnd();
    fail("Timed out");
    EXPECT_EQ(ids().size(), 21u) << "a failed later page keeps the list";

    // A refresh while a page is in flight starts over from page 1.
    presenter->refresh();
    answer(genrePage(21));
    presenter->nearEnd();
    presenter->refresh();
    answer(genrePage(3, 100));
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{100, 101, 102}));
    EXPECT_EQ(asked.back(), "genre 2 program  1/21");
    EXPECT_EQ(page->draws.back(), "activity off");
}

TEST_F(ExploreContentPresenterTest, ABlankFailureShowsTheNothingFoundTexts) {
    const struct {
        const char* message;
        const char* title;
    } cases[] = {
        {"   ", "Ups! We can’t find that."},
        {"", "Ups! We can’t find that."},
        {"No route", "Ooops, something went wrong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        open(2);
        fail(c.message);
        EXPECT_EQ(presenter->state().emptyTexts().first, c.title);
    }
}

// Answers after the page has gone change the state and draw nothing.
TEST_F(ExploreContentPresenterTest, AnswersAfterThePageHasGoneAreKeptQuietly) {
    open(2);
    page.reset();
    answer(genrePage(21));
    fail("late");
    EXPECT_EQ(ids().size(), 21u);
}

} // namespace
} // namespace orvo::testing
