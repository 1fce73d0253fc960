#include "Classes/UI/Explore/Photo/PhotoPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "platform/uikit/Object.hpp"

namespace orvo {

namespace {

void finish(const platform::WeakRef<PhotoView>& weak) {
    if (auto* still = weak.get()) {
        still->finishLoading();
    }
}

// Reports a decoded answer (or its failure) to the view: a decoding failure as "nothing to
// show", a transport or status failure as its text.
template <class Model>
void report(const platform::WeakRef<PhotoView>& weak, ApiOutcome<Model>& outcome,
            void (PhotoView::*show)(const Model&)) {
    auto* page = weak.get();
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

} // namespace

void PhotoPresenter::getPhoto(std::int64_t programId) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(PhotoApi::getPhoto{programId, 1, 5},
                     [weak = platform::WeakRef<PhotoView>(view())](const kits::http::Result& result) {
                         ApiOutcome<PhotoModel> outcome = readAnswer<PhotoModel>(result);
                         report(weak, outcome, &PhotoView::didGetPhoto);
                         finish(weak);
                     });
}

void PhotoPresenter::searchPhoto(const std::string& keyword, std::int64_t page, std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(PhotoApi::searchPhotoByKeyword{keyword, page, length},
                     [weak = platform::WeakRef<PhotoView>(view())](const kits::http::Result& result) {
                         finish(weak);
                         ApiOutcome<ExploreSearchResultModel> outcome =
                             readAnswer<ExploreSearchResultModel>(result);
                         report(weak, outcome, &PhotoView::didSearchPhoto);
                         if (!result.error()) {
                             finish(weak);
                         }
                     });
}

} // namespace orvo
