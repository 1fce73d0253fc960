#pragma once

#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"
#include "platform/foundation/Date.hpp"

#include <memory>

namespace orvo {

// The request of the birth-date editor. The interactor holds the presenter weakly.
class BirthdateInteractorInputProtocol {
public:
    virtual ~BirthdateInteractorInputProtocol() = default;

    std::weak_ptr<ProfileFieldSaveOutput> output;

    // POST v3 /user with only "dob" ("yyyy-MM-dd"); code 0 stores the date in the profile, in seconds
    // since 1970.
    virtual void updateBirthdate(platform::Date date) = 0;
};

} // namespace orvo
