#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/Models/NameListEntity.hpp"

#include <optional>

namespace orvo {

class RegisterFormViewController;
class RegisterFormInteractor;
class RegisterFormRouter;

// Carries the form's router; the form sends no request of its own.
class RegisterFormPresenter
    : public ModulePresenter<RegisterFormViewController, RegisterFormInteractor, RegisterFormRouter> {
public:
    // The module's list record; nothing fills it.
    std::optional<RegisterFormEntity> entity;
};

} // namespace orvo
