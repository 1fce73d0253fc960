/*
 * Assembles the home module and opens content tapped on it. The category inputs go into the
 * presenter before the finished view controller is returned, so its first request already has
 * them.
 */
#include "Classes/UI/Home/HomeNew/HomeNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewInteractor.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<HomeNewViewController> HomeNewRouter::createModule(bool isSubCategory,
                                                                   std::int64_t categoryId,
                                                                   std::string titleCategory,
                                                                   bool isSubCategoryInCategory) {
    auto module = beginModule<HomeNewPresenter, HomeNewViewController, HomeNewInteractor>();
    module.presenter->open(
        HomeNewInput{isSubCategory, categoryId, std::move(titleCategory), isSubCategoryInCategory});
    return module.finish();
}

// Takes the item by value, so the changes below stay out of the caller's copy. Without a view
// controller the tap is dropped.
void HomeNewRouter::pushNavigationWithType(ContentTapItem item) {
    auto* home = viewController.get();
    if (home == nullptr) {
        return;
    }
    item.urlLink.clear();
    item.pageSource = "Home";
    item.exclusiveTabTitle = "N/A";
    // The qualifier is needed: unqualified, the name would find this member and hide the free
    // function.
    orvo::pushNavigationWithType(*home, item);
}

} // namespace orvo
