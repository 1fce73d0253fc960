/*
 * Runs the paging of one genre grid. Opening, refreshing or nearing the end takes a page number
 * from the cursor and ask() sends the request; the answer comes back through the ExploreView
 * callbacks. Those bring state_ up to date first and call pageEnded() last, because the view reads
 * state_ while it draws.
 */
#include "Classes/UI/Explore/ExploreContent/ExploreContentPresenter.hpp"

#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "Extension/Extension+String.hpp"

#include <iterator>
#include <utility>

namespace orvo {

std::pair<std::string, std::string> ExploreContentState::emptyTexts() const {
    if (const std::string* failure = lastPage.failure(); failure && !isBlank(*failure)) {
        return {"Ooops, something went wrong", *failure};
    }
    return {"Ups! We can’t find that.",
            "Try seaching for another keyword, movie title, actor & actris, creator, writer or genre."};
}

ExploreContentPresenter::ExploreContentPresenter(ExploreContentView* view,
                                                 std::unique_ptr<ExplorePresenter> source)
    : BasePresenter(view), source_(std::move(source)) {
    if (!source_) {
        source_ = std::make_unique<ExplorePresenter>(this);
    } else {
        // A source passed in does not report here yet; without this its answers would not reach
        // the callbacks below.
        source_->setView(this);
    }
}

void ExploreContentPresenter::viewDidLoad() {
    if (const auto page = state_.cursor.beginFirst()) {
        ask(*page);
    }
}

void ExploreContentPresenter::refresh() {
    // A new cursor forgets a request in flight, so page 1 can be begun at once. The items stay,
    // and the old list remains visible until pageAnswered() replaces it.
    state_.cursor = PageCursor(ExploreContentState::kPageLength);
    state_.morePages = false;
    viewDidLoad();
}

void ExploreContentPresenter::nearEnd() {
    if (!state_.morePages) {
        return;
    }
    if (const auto page = state_.cursor.beginMore()) {
        ask(*page);
    }
}

// Null past the end of the list is how the grid recognises its empty cell, which has a row but no
// programme.
const HeadlineModel* ExploreContentPresenter::item(std::size_t row) const {
    return row < state_.items.size() ? &state_.items[row] : nullptr;
}

void ExploreContentPresenter::ask(std::int64_t page) {
    state_.lastPage = LoadState<std::size_t>::loading();
    const std::int64_t length = state_.cursor.length();
    if (state_.input.genreId == ExploreContentState::kForYouGenreId) {
        source_->getRecommendation("", "", page, length);
    } else {
        source_->getGenreCategory(state_.input.genreId, "program", "", page, length);
    }
}

void ExploreContentPresenter::startLoading() {
    if (auto* page = view()) {
        page->drawNetworkActivity(true);
    }
    if (auto* page = view()) {
        page->drawItems();
    }
}

void ExploreContentPresenter::finishLoading() {
    if (auto* page = view()) {
        page->drawNetworkActivity(false);
    }
}

void ExploreContentPresenter::pageAnswered(std::vector<HeadlineModel> page) {
    // A page that arrives answers any earlier failure; the first page replaces the list.
    const std::size_t count = page.size();
    // Read before received(), which may move the cursor on. With 21 items for page 1, asked is 1
    // and the list is replaced, then the cursor advances; 8 items for page 2 are appended, making
    // 29, and morePages turns false.
    const std::int64_t asked = state_.cursor.nextPage();
    if (asked == 1) {
        state_.items.clear();
    }
    state_.items.insert(state_.items.end(), std::make_move_iterator(page.begin()),
                        std::make_move_iterator(page.end()));
    const bool full = count >= static_cast<std::size_t>(ExploreContentState::kPageLength);
    // Only a full page moves the cursor on: after a short first page the list stays on page 1, so
    // another answer to it replaces the list rather than adding to it.
    state_.cursor.received(full ? static_cast<std::int64_t>(count) : 0, std::nullopt);
    state_.morePages = full;
    state_.lastPage = LoadState<std::size_t>::loaded(count);
    pageEnded();
}

void ExploreContentPresenter::pageEnded() {
    if (auto* shown = view()) {
        shown->endRefreshing();
    }
    if (auto* shown = view()) {
        shown->drawItems();
    }
}

void ExploreContentPresenter::showRecommendation(const RecommendationModel& model) {
    pageAnswered(itemsmapping::recommendations(model));
}

void ExploreContentPresenter::showGenreCategory(const GenreCategoryModel& model) {
    // ask() sends the same "program" with the genre request, so the two have to change together.
    pageAnswered(itemsmapping::genreItems(model, "program"));
}

void ExploreContentPresenter::showFailure(const std::string& message) {
    state_.cursor.failed();
    // Items already loaded stay, so the failure text shows only in an empty grid. Scrolling asks
    // for nothing more until a refresh brings a full page.
    state_.morePages = false;
    state_.lastPage = LoadState<std::size_t>::failed(message);
    pageEnded();
}

} // namespace orvo
