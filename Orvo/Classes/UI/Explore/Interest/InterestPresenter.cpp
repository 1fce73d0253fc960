#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "platform/uikit/Object.hpp"

namespace orvo {

void InterestPresenter::getGenre() {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(ApiConstant::genre{},
                     [weak = platform::WeakRef<InterestView>(view())](const kits::http::Result& result) {
                         auto* page = weak.get();
                         if (!page) {
                             return;
                         }
                         ApiOutcome<InterestModel> outcome = readAnswer<InterestModel>(result);
                         if (const ApiFailure* failure = outcome.failure()) {
                             page->showFailure(failure->message);
                         } else {
                             page->showGenre(*outcome.model());
                         }
                         if (auto* still = weak.get()) {
                             still->finishLoading();
                         }
                     });
}

} // namespace orvo
