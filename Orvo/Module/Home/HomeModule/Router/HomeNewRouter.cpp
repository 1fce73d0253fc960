/*
 * Assembles the home screen module and tells its view which category to show. `createModule`
 * starts the parts with `beginModule`, sets four fields on the view, and then returns what
 * `finish` gives.
 */
#include "Module/Home/HomeModule/Router/HomeNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Module/Home/HomeModule/Interactor/HomeNewInteractor.hpp"
#include "Module/Home/HomeModule/Presenter/HomeNewPresenter.hpp"
#include "Module/Home/HomeModule/View/HomeNewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<HomeNewViewController> HomeNewRouter::createModule(bool isSubCategory,
                                                                   std::int64_t categoryId,
                                                                   std::string titleCategory,
                                                                   bool isSubCategoryInCategory) {
    auto module = beginModule<HomeNewPresenter>();
    // The fields are set before `finish`, so the view already has its category when the caller
    // receives it.
    module.view->isSubCategory = isSubCategory;
    module.view->categoryId = categoryId;
    module.view->titleCategory = std::move(titleCategory);
    module.view->isSubCategoryInCategory = isSubCategoryInCategory;
    return module.finish();
}

} // namespace orvo
