/*
 * Puts the mini player together by naming its presenter, view and interactor types to the common
 * module builder, and returns the finished view controller as the caller's handle on the module.
 */
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerInteractor.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerPresenter.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<MiniRadioPlayerViewController> MiniRadioPlayerRouter::createModule() {
    return beginModule<MiniRadioPlayerPresenter, MiniRadioPlayerViewController, MiniRadioPlayerInteractor>()
        .finish();
}

} // namespace orvo
