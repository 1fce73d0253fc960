#include "Classes/UI/Exclusive/Exclusive/ExclusivePresenter.hpp"

#include "Core/Network/Models/CategoryModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

namespace orvo {

namespace {

bool isTransportFailure(const ApiFailure& failure) {
    return failure.kind == ApiFailure::Kind::network || failure.kind == ApiFailure::Kind::refused;
}

void reportCategories(ExclusiveView& view, const ApiOutcome<CategoryModel>& outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        view.showFailure(failure->message);
        if (isTransportFailure(*failure)) {
            view.didFailGetCategory();
        }
        return;
    }
    view.didGetCategory(outcome.model()->data);
}

} // namespace

void ExclusivePresenter::getCategory() {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(ExclusiveApi::getCategory{},
                     [weak = platform::WeakRef<ExclusiveView>(view())](const kits::http::Result& result) {
                         ApiOutcome<CategoryModel> outcome = readAnswer<CategoryModel>(result);
                         if (const CategoryModel* model = outcome.model()) {
                             Defaults::set(DefaultsKeys::categoryList, *model);
                         }
                         auto* screen = weak.get();
                         if (screen == nullptr) {
                             return;
                         }
                         reportCategories(*screen, outcome);
                         if (auto* still = weak.get()) {
                             still->finishLoading();
                         }
                     });
}

} // namespace orvo
