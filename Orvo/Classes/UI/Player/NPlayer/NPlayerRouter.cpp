/*
 * Assembles the player's module: beginModule creates and wires the parts, and finish hands the
 * page back. The second factory also gives the presenter its input between those two steps.
 */
#include "Classes/UI/Player/NPlayer/NPlayerRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<NPlayerViewController> NPlayerRouter::createModule() {
    return beginModule<NPlayerPresenter, NPlayerViewController, NPlayerInteractor>().finish();
}

std::shared_ptr<NPlayerViewController> NPlayerRouter::createModuleWithContent(std::int64_t id,
                                                                              std::string titleString,
                                                                              std::string urlLink,
                                                                              std::string contentType) {
    auto module = beginModule<NPlayerPresenter, NPlayerViewController, NPlayerInteractor>();
    // open comes before finish, so whoever receives the page can load its view at once:
    // startOnLoad then already finds the item, address and content type it chooses the start by.
    module.presenter->open({.itemId = id,
                            .title = std::move(titleString),
                            .urlLink = std::move(urlLink),
                            .contentType = std::move(contentType)});
    return module.finish();
}

} // namespace orvo
