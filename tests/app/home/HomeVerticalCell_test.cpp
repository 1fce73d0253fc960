/*
 * Runs the vertical lineup row, the page that hosts it and the older home presenter against
 * scripted HTTP answers, with a real contents cache behind them. A row first reads the cache for
 * its lineup; if that is empty it requests a page, stores the rows and a pagination record, and
 * tells its delegate. Requests finish later, so each test scripts its answers first, triggers the
 * call, drains, and then checks. The cache and the stored defaults are shared beyond one object,
 * which is why the fixtures reset the cache and some tests clear records between cases.
 */
#include "Classes/UI/Home/HomePresenter/HomePresenter.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCell.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalLineupViewController.hpp"
#include "Classes/UI/Home/Vertical/HorizontalSliderCell.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/LazyPersistentContainer.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/http/Provider.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIWindow.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/SharedInstances.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using std::int64_t;
using support::ScriptedAnswer;

constexpr const char* kSliderRoutes = "home-slider.routes.json";
// The address names lineup 47, yet the presenter tests below store its rows under 98 and 99: the
// caller's id decides, not the path.
constexpr const char* kCustom47 = "/api/v1/homepage/47/custom";

// The address of lineup `homepageId`'s contents.
std::string contentsOf(int64_t homepageId) {
    return "/api/v1/homepage/" + std::to_string(homepageId) + "/contents";
}

// Page `page` of two of a lineup's rows as the row asks for it, after the address's own query.
std::string pageQuery(int64_t page) {
    // Carries no leading "?" or "&", because contents addresses have no query of their own while
    // the custom address already has one. The caller adds the right separator.
    return "page=" + std::to_string(page) + "&length=2&platform=ios";
}

// The demo service's home-slider answer for page `page` of `path`.
ScriptedAnswer sliderPage(const std::string& path, int64_t page) {
    return ScriptedAnswer::fixtureRoute(kSliderRoutes, "GET", path,
                                        R"({"page":")" + std::to_string(page) + R"("})");
}

// A request's address as sent, without scheme and host.
std::string targetOf(const kits::http::Request& request) {
    // The "?" is added back only when there is a query, so the result can be compared with a
    // literal path and query.
    const auto parts = support::ScriptedRequest::of(request);
    return parts.query.empty() ? parts.path : parts.path + "?" + parts.query;
}

// Stands in for the application object that owns the cache's container.
class CacheOwner : public PersistentContainerOwner {
public:
    std::shared_ptr<platform::PersistentContainer> persistentContainer() override { return container.get(); }
    LazyPersistentContainer container;
};

// Keeps the delegate calls in order as text, so a test can check the first or the last one as well
// as the lineup id it came with.
class RecordingOwner : public HomeVerticalCellDelegate {
public:
    void cellDidUpdate(int64_t homepageId) override {
        seen.push_back("updated " + std::to_string(homepageId));
    }
    void cellHasNoContent(int64_t homepageId) override {
        seen.push_back("empty " + std::to_string(homepageId));
    }
    std::vector<std::string> seen;
};

// A lineup row of the home page, its pages answered from the demo service's home-slider fixtures.
class HomeVerticalCellTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        // The shared cache outlives a single test, so rows left by an earlier one would make
        // showContent read them and send no request.
        CoreDataUtil::resetShared();
        scriptPictures();
        HomeVerticalCell::registerNib();
        cell = std::dynamic_pointer_cast<HomeVerticalCell>(
            platform::UINib("HomeVerticalCell").instantiate(nullptr).at(0));
        // The cell gets the owner of the cache's container here, before any content is shown. The
        // fixture keeps the owner, the recorder and the screen alive for as long as the cell uses
        // them.
        cell->awakeFromNib(owner);
        cell->delegateCell = recorder.get();
        cell->delegate = screen.get();
        // The row sends this token as its Authorization header, which the first test checks on the
        // second request.
        Defaults::set(DefaultsKeys::token, "tok-3");
    }
    void TearDown() override {
        // The cell goes before the cache is reset, so no row is left that was set up against the
        // old cache.
        cell.reset();
        CoreDataUtil::resetShared();
        ScriptedAppFixture::TearDown();
    }
    // The rows' pictures: any answer will do.
    void scriptPictures() {
        for (const char* picture :
             {"/images/500/thumbnails/thumb-1.jpg", "/images/500/thumbnails/thumb-2.jpg",
              "/images/500/thumbnails/thumb-3.jpg", "/images/500/posters/poster-1.jpg",
              "/images/500/posters/poster-2.jpg", "/images/500/posters/poster-3.jpg"}) {
            service().get(picture, ScriptedAnswer::text("", 404));
        }
    }
    // Page `page` of lineup `homepageId`'s contents, answered by `answer`.
    void scriptContents(int64_t homepageId, int64_t page, const ScriptedAnswer& answer) {
        // The last argument limits the answer to one request, so the same address can be scripted
        // again with another answer in a later case.
        service().get(contentsOf(homepageId) + "?" + pageQuery(page), answer, 1);
    }
    // Looks through the stored list for the lineup's record. An absent list counts as empty, so
    // "nothing stored yet" and "no record for this lineup" both give nullopt.
    std::optional<PaginationStatusModel> stored(int64_t homepageId) const {
        for (const auto& entry : Defaults::get(DefaultsKeys::paginationStatusModelArray)
                                     .value_or(std::vector<PaginationStatusModel>{})) {
            if (entry.homepageId == homepageId) {
                return entry;
            }
        }
        return std::nullopt;
    }
    // The requests sent without the pictures the rows load.
    std::vector<kits::http::Request> apiRequests() { return service().requestsUnder("/api/"); }
    // Looks only at the direct subviews of the screen the cell was given as its delegate, which is
    // where a toast is expected to appear.
    bool toastShown() const {
        for (const auto& view : screen->view()->subviews()) {
            if (view->accessibilityIdentifier() == kToastIdentifier) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<CacheOwner> owner = std::make_shared<CacheOwner>();
    std::shared_ptr<RecordingOwner> recorder = std::make_shared<RecordingOwner>();
    std::shared_ptr<platform::UIViewController> screen = std::make_shared<platform::UIViewController>();
    std::shared_ptr<HomeVerticalCell> cell;
};

TEST_F(HomeVerticalCellTest, AnEmptyCacheAsksForPageOneAndShowMoreForTheNext) {
    scriptContents(48, 1, sliderPage(contentsOf(48), 1));
    scriptContents(48, 2, sliderPage(contentsOf(48), 2));
    cell->homepageId = 48;
    cell->contentType = "program";
    cell->lblTitle->setText("Tonight");
    cell->showContent(48);
    ASSERT_TRUE(drain());
    ASSERT_EQ(cell->itemHomepageContents.size(), 2u);
    EXPECT_EQ(cell->tableView->numberOfRows(0), 2);
    // The record reads lineup 48, page 1 fetched, more to come. The last field is what goes with
    // the visible show-more button, and the page number is what loadMore continues from.
    EXPECT_EQ(stored(48), (PaginationStatusModel{48, 1, true}));
    EXPECT_FALSE(cell->btnShowMore->isHidden());
    EXPECT_EQ(cell->bottomTableView, 0);
    EXPECT_EQ(cell->itemHomepageContents[0].landscapeImage(),
              "https://static.orvo.example/images/500/thumbnails/thumb-3.jpg");

    // Takes the stored page 1 and asks for page 2. The new rows are added to the cached ones, 2 +
    // 2, and the record moves on to page 2.
    cell->loadMore();
    ASSERT_TRUE(drain());
    EXPECT_EQ(cell->itemHomepageContents.size(), 4u) << "the cache holds both pages";
    EXPECT_EQ(stored(48), (PaginationStatusModel{48, 2, true}));

    const auto requests = apiRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(targetOf(requests[0]), "/api/v1/homepage/48/contents?page=1&length=2&platform=ios");
    EXPECT_EQ(targetOf(requests[1]), "/api/v1/homepage/48/contents?page=2&length=2&platform=ios");
    EXPECT_EQ(support::headerOf(requests[1], "Authorization"), "tok-3");
    EXPECT_EQ(recorder->seen.back(), "updated 48");

    // A second row for the same lineup reads the cache and asks nothing.
    cell->itemHomepageContents.clear();
    cell->showContent(48);
    // Checked before draining: cached rows must be there as soon as showContent returns. The drain
    // afterwards gives a stray request time to show up in the count, which stays at 2.
    EXPECT_EQ(cell->itemHomepageContents.size(), 4u);
    EXPECT_TRUE(drain());
    EXPECT_EQ(apiRequests().size(), 2u);
}

TEST_F(HomeVerticalCellTest, FailuresEndTheListOrShowAToastAndStoreNothing) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        bool toast;
        std::optional<PaginationStatusModel> status;
    };
    // "Not found" is treated as the end of the list: it stores page 1 with nothing more to come
    // and shows no toast. The other two are failures the user is told about, and they leave no
    // record, so the page is not marked as fetched.
    const Case cases[] = {
        {"not found ends the list", ScriptedAnswer::fixtureRoute(kSliderRoutes, "GET", contentsOf(49)), false,
         PaginationStatusModel{49, 1, false}},
        {"a page that does not decode", ScriptedAnswer::text("<html>", 200, "text/html"), true, std::nullopt},
        {"another status", ScriptedAnswer::statusBlock(200, 5, "Try again later", ""), true, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one cell and one screen, so the record, the toast and the delegate calls
        // of the previous case are removed first. Otherwise a leftover toast would satisfy
        // toastShown.
        Defaults::remove(DefaultsKeys::paginationStatusModelArray);
        for (const auto& view : screen->view()->subviews()) {
            view->removeFromSuperview();
        }
        recorder->seen.clear();
        scriptContents(49, 1, test.answer);
        const auto before = apiRequests().size();
        cell->homepageId = 49;
        cell->contentType = "program";
        cell->showContent(49);
        ASSERT_TRUE(drain());
        EXPECT_EQ(apiRequests().size(), before + 1);
        EXPECT_EQ(toastShown(), test.toast);
        EXPECT_EQ(stored(49), test.status);
        EXPECT_TRUE(cell->btnShowMore->isHidden());
        // With the button hidden the table's bottom offset is -48, against 0 when it is shown.
        // Both must change together.
        EXPECT_EQ(cell->bottomTableView, -48);
        // The delegate hears of the empty row first, ahead of anything else the call leads to.
        EXPECT_EQ(recorder->seen.front(), "empty 49");
        EXPECT_TRUE(CoreDataUtil::shared(owner).getHomePageContents(49).empty());
    }
}

TEST_F(HomeVerticalCellTest, CustomLineupsNeedTheirAddress) {
    cell->homepageId = 47;
    cell->contentType = "custom";
    cell->showContent(47);
    // A missing request cannot be waited for, so the test lets some time pass before it checks
    // that none was sent.
    EXPECT_TRUE(support::drainAcross(0.5));
    EXPECT_TRUE(apiRequests().empty()) << "no address, no request";

    service().get(std::string(kCustom47) + "?section=featured&" + pageQuery(1), sliderPage(kCustom47, 1), 1);
    // The address already has a query, so the row must join its paging values with "&" and keep
    // section=featured in front.
    cell->apiUrl = "https://api.dev.orvo.example/api/v1/homepage/47/custom?section=featured";
    cell->showContent(47);
    ASSERT_TRUE(drain());
    EXPECT_EQ(targetOf(apiRequests().at(0)),
              "/api/v1/homepage/47/custom?section=featured&page=1&length=2&platform=ios");
    // The answer holds three rows although length=2 was asked for; they are kept as delivered and
    // not cut to the requested length.
    EXPECT_EQ(cell->itemHomepageContents.size(), 3u);
    EXPECT_EQ(stored(47), (PaginationStatusModel{47, 1, true}));
}

// The lineup's own page (opened from its title on the home page) hosts the row: the row asks for
// its first page, the page's table takes the row's height, and a lineup with nothing to show gets
// the "not found" placeholder in place of the row.
TEST_F(HomeVerticalCellTest, TheLineupPageHostsTheRowAndShowsAPlaceholderWhenTheLineupIsEmpty) {
    CoreDataUtil::shared(owner); // the page's row reads the same cache
    struct Case {
        const char* name;
        HomeVerticalLineupViewController::Lineup lineup;
        std::string request;
        ScriptedAnswer answer;
        int rows;
        std::size_t items;
    };
    const Case cases[] = {
        {"a lineup with more pages",
         {48, "Tonight", "program", std::nullopt},
         "/api/v1/homepage/48/contents?page=1&length=2&platform=ios",
         sliderPage(contentsOf(48), 1),
         1,
         2},
        {"a lineup the service has nothing for",
         {46, "Tonight's Guide", "program", std::nullopt},
         "/api/v1/homepage/46/contents?page=1&length=2&platform=ios",
         ScriptedAnswer::statusBlock(404, 404, "Not found", ""), // as the service answers a lineup it lacks
         0,
         0},
    };
    // Title, two rows and the show-more button.
    const double rowHeight = 40 + 2 * HorizontalSliderCell::rowHeight + 48 + 8;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scriptContents(test.lineup.id, 1, test.answer);
        const auto before = apiRequests().size();
        auto page = std::make_shared<HomeVerticalLineupViewController>(test.lineup);
        auto navigation = std::make_shared<platform::UINavigationController>(page);
        auto window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        // Layout is forced on each try because the row's height changes once its contents arrive.
        // For the empty lineup a table with 0 rows proves little by itself, so the request must
        // also have been sent.
        ASSERT_TRUE(support::drainAfter([&] {
            page->view()->layoutIfNeeded();
            return apiRequests().size() > before && page->tableView->numberOfRows(0) == test.rows &&
                   (test.rows == 0 || page->tableView->rectForRow({0, 0}).height() == rowHeight);
        }));
        EXPECT_EQ(targetOf(apiRequests().at(before)), test.request);
        // The answer is handled and nothing more is asked for: an empty lineup was asked for again
        // at once, for ever.
        ASSERT_TRUE(support::drainAfter([] {
            return kits::http::Provider::requestsInFlight() == 0 &&
                   !platform::UIApplication::shared().isNetworkActivityIndicatorVisible();
        }));
        // Counted after the network has gone quiet, so a repeated request would raise the number
        // above one per case.
        EXPECT_EQ(apiRequests().size(), before + 1);
        const auto* barTitle =
            dynamic_cast<const platform::UILabel*>(page->navigationItem().titleView().get());
        ASSERT_NE(barTitle, nullptr);
        EXPECT_EQ(barTitle->text(), test.lineup.title);
        if (test.rows == 1) {
            auto* row = page->lineupCell();
            EXPECT_EQ(row->lblTitle->text(), test.lineup.title);
            EXPECT_FALSE(row->btnShowMore->isHidden());
            EXPECT_EQ(row->itemHomepageContents.size(), test.items);
        } else {
            const auto& shown = page->tableView->subviews();
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& view) {
                return dynamic_cast<EmptyDataSetView*>(view.get());
            })) << "the placeholder covers the empty list";
        }
        // Takes the page out of its window before the next case builds another, so the old one is
        // not left on screen beside it.
        window->setRootViewController(nullptr);
    }
}

TEST_F(HomeVerticalCellTest, PaginationStatusRecordsRoundTrip) {
    const std::vector<PaginationStatusModel> list{{7, 1, true}, {8, 3, false}};
    Defaults::set(DefaultsKeys::paginationStatusModelArray, list);
    // Drops the stores between writing and reading, so the list has to survive being stored and
    // read back, with page numbers, flags and order intact.
    support::forgetStores();
    EXPECT_EQ(Defaults::get(DefaultsKeys::paginationStatusModelArray), list);
}

// The home presenter's pages, answered from the demo service's home-slider fixtures.
class HomePresenterTest : public support::ScriptedAppFixture {
protected:
    class View : public HomeView {
    public:
        // These calls are recorded as text in order. Starting, finishing and the result give three
        // entries per request, and the tests below wait for the count to reach 3, 6 and 9.
        void startLoading() override { seen.push_back("loading"); }
        void finishLoading() override { seen.push_back("done"); }
        void showFailure(const std::string& message) override { seen.push_back("failure " + message); }
        void showSignInRequired() override {}
        void showHomepageContent(const HomePageContentModel& model) override {
            // A model without data counts as 0 rows, the same as an empty list.
            seen.push_back("content " + std::to_string(model.data ? model.data->size() : 0));
        }
        void showHomepageCustom(int64_t homepageId, const HomePageContentModel& model) override {
            seen.push_back("custom " + std::to_string(homepageId) + " " +
                           std::to_string(model.data ? model.data->size() : 0));
        }
        std::vector<std::string> seen;
    };
    void TearDown() override {
        CoreDataUtil::resetShared();
        ScriptedAppFixture::TearDown();
    }
    std::shared_ptr<CacheOwner> owner = std::make_shared<CacheOwner>();
    std::shared_ptr<View> view = std::make_shared<View>();
};

TEST_F(HomePresenterTest, PagesAreCachedUnlessAskedNotTo) {
    CoreDataUtil::resetShared();
    HomePresenter presenter(view.get(), owner);
    const std::string featured = std::string(kCustom47) + "?section=featured&page=1&length=5&platform=ios";
    service().get(contentsOf(48) + "?" + pageQuery(1), sliderPage(contentsOf(48), 1), 1);
    // The last argument skips the cache: the view and the state still receive the two rows, while
    // the cache for lineup 48 stays empty.
    presenter.getHomepageContent(48, 1, 2, true);
    ASSERT_TRUE(support::drainAfter([&] { return view->seen.size() == 3; }));
    EXPECT_EQ(view->seen, (std::vector<std::string>{"loading", "done", "content 2"}));
    EXPECT_TRUE(presenter.cachedContents(48).empty()) << "skipCache";
    ASSERT_NE(presenter.state().content.value(), nullptr);
    EXPECT_EQ(presenter.state().content.value()->data->size(), 2u);

    service().get(featured, sliderPage(kCustom47, 1), 2); // for lineup 99, then 98
    presenter.getHomepageCustom(99, "https://api.dev.orvo.example/api/v1/homepage/47/custom?section=featured",
                                1, 5);
    ASSERT_TRUE(support::drainAfter([&] { return view->seen.size() == 6; }));
    EXPECT_EQ(view->seen.back(), "custom 99 3");
    EXPECT_EQ(presenter.cachedContents(99).size(), 3u) << "stored under the given lineup";
    EXPECT_EQ(presenter.cachedContents(99)[0].portraitImage(),
              "https://static.orvo.example/images/500/posters/poster-1.jpg");

    // The first answer for this address was good for one request and is used up, so a broken one
    // can take its place. Caching is allowed this time, so the empty cache below is due to the
    // failure alone.
    service().get(contentsOf(48) + "?" + pageQuery(1), ScriptedAnswer::jsonText("{"), 1);
    presenter.getHomepageContent(48, 1, 2, false);
    ASSERT_TRUE(support::drainAfter([&] { return view->seen.size() == 9; }));
    EXPECT_EQ(view->seen.back(), "failure Internal Error");
    EXPECT_TRUE(presenter.cachedContents(48).empty());
    EXPECT_EQ(presenter.state().content, LoadState<HomePageContentModel>::failed("Internal Error"));

    // An answer after the view has gone is still cached and kept.
    view.reset();
    presenter.getHomepageCustom(98, "https://api.dev.orvo.example/api/v1/homepage/47/custom?section=featured",
                                1, 5);
    // Waits on the presenter's state, since the view that recorded the earlier calls no longer
    // exists. The three rows must still reach the cache under lineup 98.
    ASSERT_TRUE(support::drainAfter([&] { return !presenter.state().content.isLoading(); }));
    EXPECT_EQ(presenter.cachedContents(98).size(), 3u);
}

} // namespace
} // namespace orvo
