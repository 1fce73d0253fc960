#include "Classes/UI/Exclusive/Exclusive/ExclusivePresenter.hpp"

#include "Core/Network/Models/CategoryModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <utility>

namespace orvo {

namespace {

void reportCategories(ExclusiveView& view, const ApiOutcome<CategoryModel>& outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        view.showFailure(failure->message);
        if (failure->isClientFailure()) {
            view.didFailGetCategory();
        }
        return;
    }
    view.didGetCategory(outcome.model()->data);
}

// A good answer replaces the categories stored under "categoryList".
void storeCategories(const ApiOutcome<CategoryModel>& outcome) {
    if (const CategoryModel* model = outcome.model()) {
        Defaults::set(DefaultsKeys::categoryList, *model);
    }
}

} // namespace

void ExclusivePresenter::getCategory() {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    // The categories are stored whether or not the screen is still there, so the answer is read
    // before the presenter is looked for.
    provider.request(ExclusiveApi::getCategory{}, [presenter = platform::WeakRef<ExclusivePresenter>(this)](
                                                      const kits::http::Result& result) {
        ApiOutcome<CategoryModel> outcome = readAnswer<CategoryModel>(result);
        storeCategories(outcome);
        if (auto* self = presenter.get()) {
            self->categoryAnswered(std::move(outcome));
        }
    });
}

void ExclusivePresenter::categoryAnswered(ApiOutcome<CategoryModel> outcome) {
    auto* screen = view();
    if (screen == nullptr) {
        return;
    }
    reportCategories(*screen, outcome);
    if (auto* still = view()) {
        still->finishLoading();
    }
}

} // namespace orvo
