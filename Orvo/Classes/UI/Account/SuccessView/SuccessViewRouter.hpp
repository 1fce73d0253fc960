#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

class SuccessViewViewController;

// Where the success screen's button leads.
class SuccessViewRouter : public ModuleRouter<SuccessViewViewController> {
public:
    // Builds the module for the purpose `type`.
    static std::shared_ptr<SuccessViewViewController> createModule(std::string type);

    // After sign-up: the interest picker, pushed over this screen.
    void goToInterests();
    // After a password reset: back to the sign-in screen, five places down the stack.
    void goToLogin();
    // After a password or profile change: back to the screen four places down the stack.
    void goToEditProfile();

private:
    // Pops back to the screen `depth` places below the top; to the root when the stack is shorter.
    void popBack(std::size_t depth);
};

} // namespace orvo
