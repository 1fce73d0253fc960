/*
 * Fetches the exclusive categories and turns the answer into screen state. getCategory marks the
 * state as loading and sends the request; the answer goes to storeCategories and to
 * categoryAnswered, which updates the state before it tells the screen anything. A missing screen
 * therefore stops only the reporting, not the update.
 */
#include "Classes/UI/Exclusive/Exclusive/ExclusivePresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/CategoryModel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <utility>

namespace orvo {

namespace {

// A good answer replaces the categories stored under "categoryList".
void storeCategories(const ApiOutcome<CategoryModel>& outcome) {
    if (const CategoryModel* model = outcome.model()) {
        Defaults::set(DefaultsKeys::categoryList, *model);
    }
}

// Tab 0 is not a category, so category i sits at tab i + 1: the names "Drama" and "News" give All,
// Drama, News, and an empty list gives just All.
std::vector<std::string> tabsOf(const std::vector<CategoryListModel>& categories) {
    std::vector<std::string> tabs = {"All"};
    for (const auto& category : categories) {
        tabs.push_back(category.name);
    }
    return tabs;
}

} // namespace

void ExclusivePresenter::getCategory() {
    state_.categories = LoadState<std::vector<CategoryListModel>>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(ExclusiveApi::getCategory{},
                     deliverAfter<CategoryModel>(storeCategories, platform::WeakRef<ExclusivePresenter>(this),
                                                 &ExclusivePresenter::categoryAnswered));
}

void ExclusivePresenter::categoryAnswered(ApiOutcome<CategoryModel> outcome) {
    const ApiFailure* failure = outcome.failure();
    if (failure) {
        state_.categories = LoadState<std::vector<CategoryListModel>>::failed(failure->message);
    } else {
        // The tabs are copied from the names first, because the next statement moves the list out
        // of the outcome.
        state_.tabs = tabsOf(outcome.model()->data);
        state_.categories =
            LoadState<std::vector<CategoryListModel>>::loaded(std::move(outcome.model()->data));
    }
    auto* screen = view();
    if (screen == nullptr) {
        return;
    }
    if (failure) {
        screen->showFailure(failure->message);
        if (failure->isClientFailure()) {
            // The screen is looked up again after a call into it, since that call may have led to
            // its release.
            if (auto* still = view()) {
                still->didFailGetCategory();
            }
        }
    } else {
        screen->didGetCategory(*state_.categories.value());
    }
    if (auto* still = view()) {
        still->finishLoading();
    }
}

} // namespace orvo
