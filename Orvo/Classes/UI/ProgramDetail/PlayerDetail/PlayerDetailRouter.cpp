#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<PlayerDetailViewController> PlayerDetailRouter::createModule(PlayerDetailInput input) {
    auto module = beginModule<PlayerDetailPresenter, PlayerDetailViewController, PlayerDetailInteractor>();
    auto& view = *module.view;
    view.id = input.id;
    view.titleString = std::move(input.titleString);
    view.urlString = std::move(input.urlString);
    view.contentType = std::move(input.contentType);
    view.programID = input.programID;
    view.typeAnalytic = input.typeAnalytic;
    view.assetData = std::move(input.assetData);
    view.tabSelected = input.tabSelected;
    view.isFromActionCLick = input.isFromActionCLick;
    view.clusterName = std::move(input.clusterName);
    return module.finish();
}

} // namespace orvo
