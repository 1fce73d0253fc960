#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/foundation/Date.hpp"

namespace orvo {

class BirthdatePresenter;

// The request of the birth-date editor; the provider is this module's own.
class BirthdateInteractor : public ModuleInteractor<BirthdatePresenter> {
public:
    NetworkManager<ApiConstant> provider;

    // POST v3 /user with only "dob" ("yyyy-MM-dd"); code 0 stores the date in the profile, in seconds
    // since 1970.
    void updateBirthdate(platform::Date date);
};

} // namespace orvo
