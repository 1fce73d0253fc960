#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class EditProfileNewViewController;

// Navigation away from profile editing: each row's editor, pushed animated.
class EditProfileNewRouter : public ModuleRouter<EditProfileNewViewController> {
public:
    // The rows, top to bottom.
    static const std::vector<std::string>& rows();

    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<EditProfileNewViewController> createModule();

    // Pushes the editor of the row titled `row`; an unknown title does nothing.
    void openRow(const std::string& row);
};

} // namespace orvo
