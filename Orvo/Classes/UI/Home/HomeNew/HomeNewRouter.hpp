#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class HomeNewViewController;

// Navigation away from the screen `HomeNewViewController`.
class HomeNewRouter : public ModuleRouter<HomeNewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<HomeNewViewController> createModule(bool isSubCategory, std::int64_t categoryId,
                                                               std::string titleCategory,
                                                               bool isSubCategoryInCategory);

    // Opens the item's screen from the home page (programme detail or the player for the types
    // "program", "episode", "extra", "clip" and "catchup"), as a tap on the home page: page source
    // "Home", no exclusive tab, no address to play. Nothing happens once the home page is gone.
    void pushNavigationWithType(ContentTapItem item);

    std::shared_ptr<platform::UIViewController> vc;
    NetworkManager<HomeApi> provider;
};

} // namespace orvo
