#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class EditProfileNewViewController;
class EditProfileNewInteractor;
class EditProfileNewRouter;

// The state of the screen `EditProfileNewViewController` and what it asks of its interactor and router.
class EditProfileNewPresenter
    : public ModulePresenter<EditProfileNewViewController, EditProfileNewInteractor, EditProfileNewRouter> {};

} // namespace orvo
