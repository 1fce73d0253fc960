#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <string>
#include <utility>

namespace orvo {

class SuccessViewViewController;
class SuccessViewInteractor;
class SuccessViewRouter;

// Carries the success screen's router; the module sends no requests.
class SuccessViewPresenter
    : public ModulePresenter<SuccessViewViewController, SuccessViewInteractor, SuccessViewRouter> {
public:
    // The purpose the screen is opened with; called by the factory.
    void open(std::string type) { type_ = std::move(type); }
    // "registration", "forget-password", "change-password" or "edit-profile".
    const std::string& type() const { return type_; }

private:
    std::string type_;
};

} // namespace orvo
