#include "App/ModuleBuilder/ModuleBuilder.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/Pillar/PillarInteractor.hpp"
#include "App/Pillar/PillarPresenter.hpp"
#include "App/Pillar/PillarRouter.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeInteractor.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeRouter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerRouter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailRouter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerInteractor.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerPresenter.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerRouter.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewController.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerInteractor.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerPresenter.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerRouter.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerViewController.hpp"
#include "Module/Home/HomeModule/Interactor/HomeNewInteractor.hpp"
#include "Module/Home/HomeModule/Presenter/HomeNewPresenter.hpp"
#include "Module/Home/HomeModule/Router/HomeNewRouter.hpp"
#include "Module/Home/HomeModule/View/HomeNewViewController.hpp"

namespace orvo {

ModuleBuilder& ModuleBuilder::shared() {
    static ModuleBuilder builder;
    return builder;
}

std::shared_ptr<PlayerDetailViewController> ModuleBuilder::createPlayerDetailModule(PlayerDetailInput input) {
    auto module = beginModule<PlayerDetailPresenter>();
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

std::shared_ptr<HomeNewViewController> ModuleBuilder::createHomeNewModule(bool isSubCategory,
                                                                          std::int64_t categoryId,
                                                                          std::string titleCategory,
                                                                          bool isSubCategoryInCategory) {
    auto module = beginModule<HomeNewPresenter>();
    module.view->isSubCategory = isSubCategory;
    module.view->categoryId = categoryId;
    module.view->titleCategory = std::move(titleCategory);
    module.view->isSubCategoryInCategory = isSubCategoryInCategory;
    return module.finish();
}

std::shared_ptr<RadioPlayerViewController>
ModuleBuilder::createRadioPlayerModule(std::vector<RadioPlayerEntityModel> audioList) {
    auto module = beginModule<RadioPlayerPresenter>();
    module.view->audioList = std::move(audioList);
    return module.finish();
}

std::shared_ptr<MiniRadioPlayerViewController> ModuleBuilder::createMiniRadioPlayerModule() {
    return beginModule<MiniRadioPlayerPresenter>().finish();
}

std::shared_ptr<LiveEventHomeViewController> ModuleBuilder::createLiveEventHomeModule() {
    return beginModule<LiveEventHomePresenter>().finish();
}

std::shared_ptr<NPlayerViewController> ModuleBuilder::createNPlayerModule() {
    return beginModule<NPlayerPresenter>().finish();
}

std::shared_ptr<NPlayerViewController>
ModuleBuilder::createNPlayerModuleWithContent(std::int64_t id, std::string titleString, std::string urlLink,
                                              std::string contentType) {
    auto module = beginModule<NPlayerPresenter>();
    module.view->id = id;
    module.view->titleString = std::move(titleString);
    module.view->urlLink = std::move(urlLink);
    module.view->contentType = std::move(contentType);
    return module.finish();
}

std::shared_ptr<PillarViewController> ModuleBuilder::createPillarModule() {
    return beginModule<PillarPresenter>().finish();
}

} // namespace orvo
