#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class PhoneNumberViewController;
class PhoneNumberInteractor;
class PhoneNumberRouter;

// The state of the screen `PhoneNumberViewController` and what it asks of its interactor and router.
class PhoneNumberPresenter
    : public ModulePresenter<PhoneNumberViewController, PhoneNumberInteractor, PhoneNumberRouter> {};

} // namespace orvo
