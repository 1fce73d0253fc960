#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Storage/ProfileModel.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class EditProfileNewViewController;

// Navigation away from profile editing: each row's editor, the change-password screen and the
// interest picker, pushed animated on the page's navigation controller.
class EditProfileNewRouter : public ModuleRouter<EditProfileNewViewController> {
public:
    // Builds the module: page (view not loaded), interactor, router and presenter, wired with weak
    // references back.
    static std::shared_ptr<EditProfileNewViewController> createModule();

    // Pushes the editor of `row`; an unknown row, a gone page or one without a navigation
    // controller does nothing.
    void openRow(const std::string& row);
    // Pushes the interest picker with these interests chosen; it comes back here after saving.
    void goToInterest(const std::vector<InterestProfileModel>& interests,
                      const std::vector<std::int64_t>& ids);
};

} // namespace orvo
