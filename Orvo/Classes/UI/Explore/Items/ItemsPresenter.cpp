/*
 * Turns the grid's input, scrolling, keywords and sort choices into requests, and their answers
 * into state that the view then draws. The input must be stored by open before viewDidLoad picks
 * the first request from it. Explore lists come back through replaceList, which swaps the whole
 * list; search and home pages come back through appendPage, which also moves the cursor and
 * decides whether nearEnd may ask again. The requesting and probing flags hold paging back, and
 * searchGeneration lets late callbacks see that their keyword is out of date.
 */
#include "Classes/UI/Explore/Items/ItemsPresenter.hpp"

#include "Classes/UI/Explore/Items/ItemsInteractor.hpp"
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <iterator>
#include <utility>

namespace orvo {

std::string itemsCategory(std::optional<ItemViewMoreType> mode) {
    if (!mode) {
        return "";
    }
    switch (*mode) {
    case ItemViewMoreType::EXPLORE_PROGRAM:
        return "program";
    case ItemViewMoreType::EXPLORE_EPISODE:
        return "episode";
    case ItemViewMoreType::EXPLORE_EXTRAS:
        return "extra";
    case ItemViewMoreType::EXPLORE_CLIP:
        return "clip";
    case ItemViewMoreType::EXPLORE_PHOTO:
        return "photo";
    case ItemViewMoreType::EXPLORE_SEARCH_PROGRAM:
        return "exploreSearchProgram";
    case ItemViewMoreType::EXPLORE_SEARCH_PHOTO:
        return "exploreSearchPhoto";
    case ItemViewMoreType::EXPLORE:
    case ItemViewMoreType::HOMEPAGE:
        return "";
    }
    return "";
}

// The static empty model lets a reference be returned even before an answer has come, and it
// outlives the call.
const PhotoModel& ItemsState::photoAnswer() const {
    static const PhotoModel none;
    const PhotoModel* model = photos.value();
    return model ? *model : none;
}

std::string ItemsState::headerTitle() const {
    if (isSearchMode()) {
        // Nothing typed yet: no verdict on a search that has not run.
        if (!keyword || keyword->empty()) {
            return "";
        }
        return items.empty() ? "No Result" : "Search Result";
    }
    return input.genreName.empty() ? "Recommendation For You" : input.genreName;
}

ItemsPresenter::ItemsPresenter(ItemsView* view, std::unique_ptr<ItemsRequests> requests)
    : BasePresenter(view), requests_(std::move(requests)) {
    if (!requests_) {
        requests_ = std::make_unique<ItemsInteractor>(this);
    }
}

ItemsPresenter::~ItemsPresenter() = default;

void ItemsPresenter::open(ItemsInput input) {
    // The keyword is copied before the input is moved from; it is kept apart because
    // searchWithKeyword changes it while the input stays as opened.
    state_.keyword = input.keyword;
    state_.input = std::move(input);
}

// Runs a drawing step that takes no argument, or nothing once the view is gone; drawLoading needs
// a flag and is called directly.
void ItemsPresenter::draw(void (ItemsView::*step)()) {
    if (auto* grid = view()) {
        (grid->*step)();
    }
}

void ItemsPresenter::viewDidLoad() {
    const ItemsInput& input = state_.input;
    // A home lineup id wins over the mode. The cursor is rebuilt first because it starts out with
    // the search page length of 10, and home pages are 21 long.
    if (input.idHomepage != 0) {
        state_.cursor = PageCursor(ItemsState::kHomePageLength);
        askHomePage();
        return;
    }
    const auto length = ItemsState::kListLength;
    if (input.mode == ItemViewMoreType::EXPLORE) {
        if (input.genreName.empty()) {
            requests_->recommendation("", 1, length);
        } else {
            requests_->genreCategory(input.genreId, "program", "", 1, length);
        }
    } else if (input.mode == ItemViewMoreType::EXPLORE_PHOTO) {
        requests_->photos(input.programId.value_or(0));
    } else if (state_.isSearchMode()) {
        requests_->searchPhoto(state_.keyword.value_or(""), 0, 0);
    } else {
        requests_->genreCategory(input.genreId, state_.category(), "", 1, length);
    }
}

void ItemsPresenter::nearEnd() {
    // morePages is false until a full page has come; probing covers a photo page that has been
    // answered but is still being measured.
    if (state_.requesting || state_.probing || !state_.morePages) {
        return;
    }
    if (state_.isSearchMode()) {
        if (state_.keyword) {
            askSearchPage(*state_.keyword);
        }
    } else if (state_.input.mode == ItemViewMoreType::HOMEPAGE && state_.input.idHomepage != 0) {
        askHomePage();
    }
}

// The cursor's next page: the first one, or one after a full page.
namespace {
std::optional<std::int64_t> beginNext(PageCursor& cursor) {
    return cursor.nextPage() == 1 ? cursor.beginFirst() : cursor.beginMore();
}
} // namespace

void ItemsPresenter::askHomePage() {
    const auto page = beginNext(state_.cursor);
    if (!page) {
        return;
    }
    startLoading();
    requests_->homePage(state_.input.idHomepage, *page, ItemsState::kHomePageLength);
}

void ItemsPresenter::askSearchPage(const std::string& keyword) {
    const bool programmes = state_.input.mode == ItemViewMoreType::EXPLORE_SEARCH_PROGRAM;
    // Other modes leave before the cursor begins a page, so no page is begun without a request to
    // go with it.
    if (!programmes && state_.input.mode != ItemViewMoreType::EXPLORE_SEARCH_PHOTO) {
        return;
    }
    const auto page = beginNext(state_.cursor);
    if (!page) {
        return;
    }
    if (programmes) {
        requests_->searchProgram(keyword, *page, ItemsState::kSearchPageLength);
    } else {
        requests_->searchPhoto(keyword, *page, ItemsState::kSearchPageLength);
    }
}

void ItemsPresenter::searchWithKeyword(const std::string& keyword) {
    // A keyword already stored is ignored. During the 0.2 s wait none is stored, so giving the
    // same one again restarts the wait.
    if (state_.keyword == keyword) {
        return;
    }
    state_.keyword.reset();
    state_.items.clear();
    state_.cursor = PageCursor(ItemsState::kSearchPageLength);
    // The requests of the previous keyword no longer reach the grid, nor does its waiting search.
    requests_->dropSearches();
    const auto generation = ++state_.searchGeneration;
    // The dropped search will not report its end, so the loading is ended here.
    if (state_.requesting || state_.probing) {
        state_.probing = false;
        finishLoading();
    }
    draw(&ItemsView::drawItems);
    // In a new presenter, "a" followed 0.1 s later by "ab" gives the counts 1 and 2: the first
    // callback finds 2 and leaves, and just "ab" is searched. Storing the keyword at that moment
    // also lets the header show a verdict.
    platform::RunLoop::main().asyncAfter(
        0.2, [self = platform::WeakRef<ItemsPresenter>(this), keyword, generation] {
            auto* presenter = self.get();
            if (!presenter || presenter->state_.searchGeneration != generation) {
                return;
            }
            presenter->state_.keyword = keyword;
            presenter->askSearchPage(keyword);
        });
}

// Asks for page 1 again; an explore list's answer reaches replaceList, so the new order replaces
// the items rather than adding to them.
void ItemsPresenter::sortBy(const std::string& order) {
    const ItemsInput& input = state_.input;
    const auto length = ItemsState::kListLength;
    if (input.mode == ItemViewMoreType::EXPLORE) {
        if (input.genreId == 0) {
            requests_->recommendation(order, 1, length);
        } else {
            requests_->genreCategory(input.genreId, "program", order, 1, length);
        }
    } else {
        requests_->genreCategory(input.genreId, state_.category(), order, 1, length);
    }
}

void ItemsPresenter::startLoading() {
    state_.requesting = true;
    if (state_.isSearchMode() && state_.items.empty()) {
        draw(&ItemsView::drawSearching);
        return;
    }
    if (auto* grid = view()) {
        grid->drawLoading(true);
    }
}

void ItemsPresenter::finishLoading() {
    state_.requesting = false;
    // The request is over; only a page that came moves the cursor on.
    state_.cursor.failed();
    if (auto* grid = view()) {
        grid->drawLoading(false);
    }
    // Takes the header back from the searching text to the title that headerTitle gives for an
    // empty list.
    if (state_.isSearchMode() && state_.items.empty()) {
        draw(&ItemsView::drawHeader);
    }
}

void ItemsPresenter::showFailure(const std::string& message) {
    // The grid keeps what it shows; scrolling to the end again retries the page.
    state_.list = LoadState<std::size_t>::failed(message);
    if (state_.isSearchMode() && state_.items.empty()) {
        draw(&ItemsView::drawHeader);
    }
}

// The cursor and morePages are left alone, since these lists are not paged. The count is read
// before the vector is moved from.
void ItemsPresenter::replaceList(std::vector<HeadlineModel> items) {
    state_.list = LoadState<std::size_t>::loaded(items.size());
    state_.items = std::move(items);
    draw(&ItemsView::drawItems);
}

void ItemsPresenter::appendPage(std::vector<HeadlineModel> items) {
    if (state_.cursor.nextPage() == 1) {
        state_.items.clear();
    }
    const std::size_t count = items.size();
    // Ten search results are above 9 and count as full: the cursor receives 10 and nearEnd may ask
    // again. Nine are not full, so the cursor receives 0 and paging stops.
    const bool full = count > ItemsState::kFullPageAbove;
    state_.items.insert(state_.items.end(), std::make_move_iterator(items.begin()),
                        std::make_move_iterator(items.end()));
    state_.morePages = full;
    // Only a full page moves the cursor on: after a short first page another answer to it
    // replaces the list rather than adding to it.
    state_.cursor.received(full ? static_cast<std::int64_t>(count) : 0, std::nullopt);
    state_.list = LoadState<std::size_t>::loaded(count);
    draw(&ItemsView::drawItems);
}

// A page moves the cursor on before finishLoading calls failed on it. The end is reported after a
// failure too, or requesting would stay true and block paging.
void ItemsPresenter::homePageAnswered(ApiOutcome<HomePageContentModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        showFailure(failure->message);
    } else {
        appendPage(itemsmapping::homeContents(*outcome.model()));
    }
    finishLoading();
}

void ItemsPresenter::showRecommendation(const RecommendationModel& model) {
    replaceList(itemsmapping::recommendations(model));
}

void ItemsPresenter::showGenreCategory(const GenreCategoryModel& model) {
    replaceList(itemsmapping::genreItems(model, state_.category()));
}

void ItemsPresenter::showSearchResult(const ExploreSearchResultModel& model) {
    appendPage(itemsmapping::searchResults(model));
}

void ItemsPresenter::didSearchPhoto(const ExploreSearchResultModel& model) {
    // Every picture of the page is measured at once; the page is shown when the last answers.
    state_.probing = true;
    const auto generation = state_.searchGeneration;
    const auto width = state_.input.widthScreen;
    // The callback keeps its own copy of the model, as the heights come later, and compares the
    // generation so that a page measured for an older keyword is dropped. One width serves both
    // the measuring and the mapping, so the heights fit the pictures shown.
    requests_->measure(itemsmapping::photoSearchPictures(model, width), double(width),
                       [self = platform::WeakRef<ItemsPresenter>(this), model, generation,
                        width](std::vector<double> heights) {
                           auto* presenter = self.get();
                           if (!presenter || presenter->state_.searchGeneration != generation) {
                               return;
                           }
                           presenter->state_.probing = false;
                           presenter->appendPage(itemsmapping::photoSearchResults(model, width, heights));
                       });
}

void ItemsPresenter::didGetPhoto(const PhotoModel& model) {
    state_.photos = LoadState<PhotoModel>::loaded(model);
    // The galleries are a separate copy of the answer's list because heights are written into them
    // later; an answer without data gives an empty list.
    state_.galleries = model.data.value_or(std::vector<DataPhoto>{});
    measureGalleries();
}

void ItemsPresenter::measureGalleries() {
    std::vector<std::vector<std::string>> groups;
    const std::string width = std::to_string(state_.input.widthScreen);
    const PhotoModel* model = state_.photos.value();
    for (const auto& gallery : state_.galleries) {
        std::vector<std::string> addresses;
        for (const auto& photo : gallery.photos.value_or(std::vector<Photo>{})) {
            addresses.push_back(itemsmapping::pictureAddress(model ? model->meta.imagePath : std::nullopt,
                                                             width, photo.image));
        }
        // A gallery without photos still adds its empty group, so that heights[i] belongs to
        // gallery i: galleries with 3, 0 and 2 photos give three groups, and heights[2] goes to
        // the third.
        groups.push_back(std::move(addresses));
    }
    const auto shown = state_.galleries.size();
    requests_->measure(groups, double(state_.input.widthScreen),
                       [self = platform::WeakRef<ItemsPresenter>(this), shown](std::vector<double> heights) {
                           auto* presenter = self.get();
                           // Heights are written by position, so they are dropped when the number
                           // of galleries has changed meanwhile.
                           if (!presenter || presenter->state_.galleries.size() != shown) {
                               return;
                           }
                           for (std::size_t i = 0; i < shown && i < heights.size(); ++i) {
                               presenter->state_.galleries[i].maxHeight = heights[i];
                           }
                           presenter->draw(&ItemsView::drawGalleryHeights);
                       });
}

} // namespace orvo
