#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewRouter.hpp"

#include <string>

namespace orvo {

class EditProfileNewViewController;
class EditProfileNewInteractor;
class EditProfileNewRouter;

// The state of the screen `EditProfileNewViewController` and what it asks of its interactor and router.
class EditProfileNewPresenter
    : public ModulePresenter<EditProfileNewViewController, EditProfileNewInteractor, EditProfileNewRouter> {
public:
    // A row was tapped: its editor opens.
    void didSelectRow(const std::string& row) {
        if (router) {
            router->openRow(row);
        }
    }
};

} // namespace orvo
