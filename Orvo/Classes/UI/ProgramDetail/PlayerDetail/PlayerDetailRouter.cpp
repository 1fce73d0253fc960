/*
 * Builds the player detail module around its input and puts the rate screen on top of the page,
 * which stays the delegate of that screen.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateRouter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<PlayerDetailViewController> PlayerDetailRouter::createModule(PlayerDetailInput input) {
    auto module = beginModule<PlayerDetailPresenter, PlayerDetailViewController, PlayerDetailInteractor>();
    module.presenter->open(std::move(input));
    return module.finish();
}

void PlayerDetailRouter::presentRate(std::int64_t itemId, const std::string& contentType) {
    auto* page = viewController.get();
    if (!page) {
        return;
    }
    RateInput input;
    // The item's id goes into programId, paired with the item's content type.
    input.programId = itemId;
    input.contentType = contentType;
    input.delegate = page;
    auto screen = RateRouter::createModule(std::move(input));
    // This style leaves the page's views in place beneath the rate screen, where plain full screen
    // would remove them; false presents it without animation.
    screen->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    page->present(screen, false);
}

} // namespace orvo
