/*
 * Runs the two photo requests and passes their answers to the view. Each request marks its state
 * as loading, tells the view and sends; the answer then replaces that state and is reported. The
 * view is looked up anew at each step, so an answer that outlives it still updates the state.
 */
#include "Classes/UI/Explore/Photo/PhotoPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

namespace orvo {

void PhotoPresenter::finish() {
    if (auto* still = view()) {
        still->finishLoading();
    }
}

template <class Model>
void PhotoPresenter::report(const ApiOutcome<Model>& outcome, void (PhotoView::*show)(const Model&)) {
    auto* page = view();
    if (!page) {
        return;
    }
    if (const ApiFailure* failure = outcome.failure()) {
        if (failure->kind == ApiFailure::Kind::decode) {
            page->didFailGetPhoto();
        } else {
            page->showFailure(failure->message);
        }
    } else {
        (page->*show)(*outcome.model());
    }
}

void PhotoPresenter::getPhoto(std::int64_t programId) {
    state_.photos = LoadState<PhotoModel>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    // Asks for page 1 with a length of 5. The answer handler is bound through a weak reference, so
    // a pending request does not keep the presenter alive.
    provider.request(
        PhotoApi::getPhoto{programId, 1, 5},
        deliver<PhotoModel>(platform::WeakRef<PhotoPresenter>(this), &PhotoPresenter::photoAnswered));
}

void PhotoPresenter::photoAnswered(ApiOutcome<PhotoModel> outcome) {
    // Stored before the view is told, so a view that reads the state while handling the report
    // finds this answer.
    state_.photos = loadStateOf(outcome);
    report(outcome, &PhotoView::didGetPhoto);
    finish();
}

void PhotoPresenter::searchPhoto(const std::string& keyword, std::int64_t page, std::int64_t length) {
    state_.search = LoadState<ExploreSearchResultModel>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(PhotoApi::searchPhotoByKeyword{keyword, page, length},
                     deliver<ExploreSearchResultModel>(platform::WeakRef<PhotoPresenter>(this),
                                                       &PhotoPresenter::searchAnswered));
}

void PhotoPresenter::searchAnswered(ApiOutcome<ExploreSearchResultModel> outcome) {
    state_.search = loadStateOf(outcome);
    finish();
    report(outcome, &PhotoView::didSearchPhoto);
    if (const ApiFailure* failure = outcome.failure(); !failure || !failure->isClientFailure()) {
        finish();
    }
}

} // namespace orvo
