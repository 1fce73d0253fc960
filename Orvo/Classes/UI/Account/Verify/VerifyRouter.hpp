#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

struct VerifyInput;

class VerifyViewController;

// Navigation away from the one-time-code screen: animated pushes on its navigation controller.
class VerifyRouter : public ModuleRouter<VerifyViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<VerifyViewController> createModule(VerifyInput input);

    void goToSuccess(const std::string& type);
    void goToNewPassword(const std::string& username, const std::string& otp, const std::string& phoneCode);
};

} // namespace orvo
