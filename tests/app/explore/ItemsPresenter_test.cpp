#include "Classes/UI/Explore/Items/ItemsPresenter.hpp"

#include "support/AppFixture.hpp"

#include "platform/foundation/RunLoop.hpp"

#include "ItemIds.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// The grid's requests written down, one line each; picture measures wait for the test to end them.
struct FakeItemsRequests : ItemsRequests {
    explicit FakeItemsRequests(std::vector<std::string>& asked) : asked(asked) {}

    void recommendation(const std::string& order, std::int64_t page, std::int64_t length) override {
        asked.push_back("recommendation " + order + " " + paged(page, length));
    }
    void genreCategory(std::int64_t genreId, const std::string& category, const std::string& order,
                       std::int64_t page, std::int64_t length) override {
        asked.push_back("genre " + std::to_string(genreId) + " " + category + " " + order + " " +
                        paged(page, length));
    }
    void photos(std::int64_t programId) override { asked.push_back("photos " + std::to_string(programId)); }
    void homePage(std::int64_t lineup, std::int64_t page, std::int64_t length) override {
        asked.push_back("home " + std::to_string(lineup) + " " + paged(page, length));
    }
    void searchProgram(const std::string& keyword, std::int64_t page, std::int64_t length) override {
        asked.push_back("searchProgram " + keyword + " " + paged(page, length));
    }
    void searchPhoto(const std::string& keyword, std::int64_t page, std::int64_t length) override {
        asked.push_back("searchPhoto " + keyword + " " + paged(page, length));
    }
    void dropSearches() override { asked.push_back("drop"); }
    void measure(const std::vector<std::vector<std::string>>& groups, double,
                 std::function<void(std::vector<double>)> done) override {
        asked.push_back("measure " + std::to_string(groups.size()));
        measures.push_back(std::move(done));
    }
    static std::string paged(std::int64_t page, std::int64_t length) {
        return std::to_string(page) + "/" + std::to_string(length);
    }

    std::vector<std::string>& asked;
    std::vector<std::function<void(std::vector<double>)>> measures;
};

// A grid that writes down what it is told to draw.
struct RecordingGrid : ItemsView {
    std::vector<std::string> draws;
    void drawItems() override { draws.push_back("items"); }
    void drawHeader() override { draws.push_back("header"); }
    void drawSearching() override { draws.push_back("searching"); }
    void drawLoading(bool loading) override { draws.push_back(loading ? "loading" : "loaded"); }
    void drawGalleryHeights() override { draws.push_back("heights"); }
};

// A page of `count` search results numbered from `first`, each with `pictures` sub images.
ExploreSearchResultModel searchPage(int count, int first = 1, int pictures = 1) {
    ExploreSearchResultModel model;
    model.data.emplace();
    for (int i = 0; i < count; ++i) {
        ItemSearchResultModel item;
        item.id = first + i;
        item.title = "Result " + std::to_string(first + i);
        if (pictures > 0) {
            item.subImageArray.emplace(static_cast<std::size_t>(pictures), "picture.jpg");
        }
        model.data->push_back(item);
    }
    return model;
}

HomePageContentModel homePage(int count, int first = 1) {
    HomePageContentModel model;
    model.data.emplace();
    for (int i = 0; i < count; ++i) {
        ItemHomePageContentModel item;
        item.contentId = first + i;
        model.data->push_back(item);
    }
    return model;
}

class ItemsPresenterTest : public support::AppFixture {
protected:
    ItemsPresenter& open(ItemsInput input) {
        auto fake = std::make_unique<FakeItemsRequests>(asked);
        requests = fake.get();
        presenter = std::make_unique<ItemsPresenter>(grid.get(), std::move(fake));
        input.widthScreen = 375;
        presenter->open(std::move(input));
        presenter->viewDidLoad();
        return *presenter;
    }
    static ItemsInput mode(ItemViewMoreType type, std::int64_t genreId = 12) {
        ItemsInput input;
        input.mode = type;
        input.genreId = genreId;
        return input;
    }
    // A search presenter's answer, as it reports one: the end of loading, the page, the end again.
    void searchAnswered(const ExploreSearchResultModel& model) {
        presenter->finishLoading();
        presenter->showSearchResult(model);
        presenter->finishLoading();
    }
    std::vector<std::int64_t> ids() const { return itemIds(presenter->state().items); }

    std::vector<std::string> asked;
    FakeItemsRequests* requests = nullptr;
    std::unique_ptr<RecordingGrid> grid = std::make_unique<RecordingGrid>();
    std::unique_ptr<ItemsPresenter> presenter;
};

TEST_F(ItemsPresenterTest, EachModeAsksForItsFirstList) {
    ItemsInput genre = mode(ItemViewMoreType::EXPLORE);
    genre.genreName = "Comedy";
    ItemsInput photos = mode(ItemViewMoreType::EXPLORE_PHOTO);
    ItemsInput search = mode(ItemViewMoreType::EXPLORE_SEARCH_PHOTO);
    search.keyword = "harbour";
    ItemsInput home = mode(ItemViewMoreType::HOMEPAGE);
    home.idHomepage = 7;
    const struct {
        const char* name;
        ItemsInput input;
        const char* request;
    } cases[] = {
        {"for you", mode(ItemViewMoreType::EXPLORE), "recommendation  1/100"},
        {"a genre", genre, "genre 12 program  1/100"},
        {"episodes", mode(ItemViewMoreType::EXPLORE_EPISODE), "genre 12 episode  1/100"},
        {"photo cards", photos, "photos 0"},
        {"photo search", search, "searchPhoto harbour 0/0"},
        {"programme search", mode(ItemViewMoreType::EXPLORE_SEARCH_PROGRAM), "searchPhoto  0/0"},
        {"home lineup", home, "home 7 1/21"},
        {"home without a lineup", mode(ItemViewMoreType::HOMEPAGE), "genre 12   1/100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        open(c.input);
        EXPECT_EQ(asked, (std::vector<std::string>{c.request}));
    }
}

// A home page of more than nine items lets the next one come when the end is near; nothing is asked
// while a page is on its way, and a shorter page is the last.
TEST_F(ItemsPresenterTest, TheHomeLineupPagesAfterFullPages) {
    ItemsInput home = mode(ItemViewMoreType::HOMEPAGE);
    home.idHomepage = 7;
    open(home);
    EXPECT_TRUE(presenter->state().requesting);
    presenter->nearEnd();
    EXPECT_EQ(asked.size(), 1u);
    presenter->homePageAnswered(homePage(10));
    EXPECT_FALSE(presenter->state().requesting);
    EXPECT_TRUE(presenter->state().morePages);
    presenter->nearEnd();
    presenter->nearEnd();
    EXPECT_EQ(asked, (std::vector<std::string>{"home 7 1/21", "home 7 2/21"}));
    presenter->homePageAnswered(ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_EQ(ids().size(), 10u) << "a failed page keeps the list";
    presenter->nearEnd();
    EXPECT_EQ(asked.back(), "home 7 2/21") << "scrolling to the end again retries the page";
    presenter->homePageAnswered(homePage(9, 11));
    EXPECT_EQ(ids().size(), 19u);
    EXPECT_FALSE(presenter->state().morePages);
    presenter->nearEnd();
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(grid->draws.back(), "loaded");
}

// A new keyword empties the list at once and is asked for 0.2 s later; a second keyword within
// that time replaces the first, whose answers no longer count.
TEST_F(ItemsPresenterTest, AKeywordIsSearchedAfterAMoment) {
    // The search pager's programme page starts with an empty keyword.
    ItemsInput search = mode(ItemViewMoreType::EXPLORE_SEARCH_PROGRAM);
    search.keyword = "";
    open(search);
    EXPECT_EQ(presenter->state().headerTitle(), "");
    presenter->searchWithKeyword("");
    EXPECT_EQ(asked.size(), 1u) << "the keyword it already has";
    presenter->searchWithKeyword("harb");
    presenter->searchWithKeyword("harbour");
    EXPECT_FALSE(presenter->state().keyword);
    platform::RunLoop::main().advance(0.2);
    EXPECT_EQ(asked,
              (std::vector<std::string>{"searchPhoto  0/0", "drop", "drop", "searchProgram harbour 1/10"}));
    EXPECT_EQ(presenter->state().keyword, "harbour");
    presenter->startLoading();
    EXPECT_EQ(grid->draws.back(), "searching") << "an empty list's header says so";
    EXPECT_EQ(presenter->state().headerTitle(), "No Result");

    searchAnswered(searchPage(10));
    EXPECT_EQ(presenter->state().headerTitle(), "Search Result");
    presenter->nearEnd();
    EXPECT_EQ(asked.back(), "searchProgram harbour 2/10");
    searchAnswered(searchPage(3, 11));
    EXPECT_EQ(ids().size(), 13u);
    presenter->nearEnd();
    EXPECT_EQ(asked.size(), 5u);

    // A new keyword starts again from page 1, and keeps the footer until its first page comes.
    presenter->searchWithKeyword("bay");
    EXPECT_TRUE(ids().empty());
    platform::RunLoop::main().advance(0.2);
    EXPECT_EQ(asked.back(), "searchProgram bay 1/10");
}

// A photo search page is shown once its pictures are measured; results without pictures are left
// out and do not count towards a full page; a measure of an older keyword is dropped.
TEST_F(ItemsPresenterTest, PhotoResultsWaitForTheirPictures) {
    ItemsInput search = mode(ItemViewMoreType::EXPLORE_SEARCH_PHOTO);
    search.keyword = "harbour";
    open(search);
    presenter->finishLoading();
    auto page = searchPage(10);
    page.data->at(4).subImageArray.reset();
    presenter->didSearchPhoto(page);
    EXPECT_TRUE(presenter->state().probing);
    presenter->nearEnd();
    EXPECT_EQ(asked.back(), "measure 10");
    ASSERT_EQ(requests->measures.size(), 1u);
    requests->measures[0](std::vector<double>(10, 120));
    EXPECT_FALSE(presenter->state().probing);
    EXPECT_EQ(ids().size(), 9u);
    EXPECT_FALSE(presenter->state().morePages) << "nine results with pictures are not a full page";

    presenter->didSearchPhoto(searchPage(10, 100));
    presenter->searchWithKeyword("bay");
    requests->measures[1](std::vector<double>(10, 120));
    EXPECT_TRUE(ids().empty()) << "the older keyword's page is dropped";
}

// A programme's galleries are measured, then the grid reports its height; a sort choice asks for
// the list again in that order.
TEST_F(ItemsPresenterTest, GalleriesGetTheirHeightsAndListsTheirOrder) {
    ItemsInput photos = mode(ItemViewMoreType::EXPLORE_PHOTO);
    photos.programId = 41;
    photos.typeCell = TypeCell::photo;
    open(photos);
    PhotoModel model;
    model.data.emplace(2);
    presenter->didGetPhoto(model);
    EXPECT_TRUE(presenter->state().isGalleryGrid());
    ASSERT_EQ(requests->measures.size(), 1u);
    requests->measures[0]({219.375, 200});
    EXPECT_EQ(presenter->state().galleries[0].maxHeight, 219.375);
    EXPECT_EQ(presenter->state().galleries[1].maxHeight, 200);
    EXPECT_EQ(grid->draws.back(), "heights");

    const struct {
        ItemViewMoreType mode;
        std::int64_t genreId;
        const char* request;
    } sorts[] = {
        {ItemViewMoreType::EXPLORE, 0, "recommendation date 1/100"},
        {ItemViewMoreType::EXPLORE, 12, "genre 12 program date 1/100"},
        {ItemViewMoreType::EXPLORE_CLIP, 12, "genre 12 clip date 1/100"},
    };
    for (const auto& c : sorts) {
        SCOPED_TRACE(c.request);
        open(mode(c.mode, c.genreId));
        presenter->sortBy("date");
        EXPECT_EQ(asked.back(), c.request);
        GenreCategoryModel answer;
        answer.data.emplace(3);
        presenter->showGenreCategory(answer);
        EXPECT_EQ(ids().size(), 3u) << "the answer replaces the list";
    }
}

// Answers after the grid has gone change the state and draw nothing.
TEST_F(ItemsPresenterTest, AnswersAfterTheGridHasGoneDrawNothing) {
    open(mode(ItemViewMoreType::EXPLORE_SEARCH_PROGRAM));
    grid.reset();
    presenter->startLoading();
    searchAnswered(searchPage(10));
    presenter->showFailure("late");
    EXPECT_EQ(ids().size(), 10u);
}

} // namespace
} // namespace orvo::testing
