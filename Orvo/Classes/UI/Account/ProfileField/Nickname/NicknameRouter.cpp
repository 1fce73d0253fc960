/*
 * Assembles the nickname editor: the presenter, view controller and interactor types go to the
 * shared module builder, which returns the finished screen as a shared pointer.
 */
#include "Classes/UI/Account/ProfileField/Nickname/NicknameRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<NicknameViewController> NicknameRouter::createModule() {
    return beginModule<NicknamePresenter, NicknameViewController, NicknameInteractor>().finish();
}

} // namespace orvo
