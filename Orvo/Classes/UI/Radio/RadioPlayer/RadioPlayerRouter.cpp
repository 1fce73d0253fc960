/*
 * Builds the full player's module and moves the station list onto its view controller, which later
 * compares the playing item with that list to enable previous and next.
 */
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerInteractor.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerPresenter.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<RadioPlayerViewController>
RadioPlayerRouter::createModule(std::vector<RadioPlayerEntityModel> audioList) {
    auto module = beginModule<RadioPlayerPresenter>();
    module.view->audioList = std::move(audioList);
    return module.finish();
}

} // namespace orvo
