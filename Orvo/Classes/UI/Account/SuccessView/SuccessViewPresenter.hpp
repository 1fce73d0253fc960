#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/Models/NameListEntity.hpp"

#include <optional>

namespace orvo {

class SuccessViewViewController;
class SuccessViewInteractor;
class SuccessViewRouter;

// Carries the success screen's router; the module sends no requests.
class SuccessViewPresenter
    : public ModulePresenter<SuccessViewViewController, SuccessViewInteractor, SuccessViewRouter> {
public:
    // The module's list record; nothing fills it.
    std::optional<SuccessViewEntity> entity;
};

} // namespace orvo
