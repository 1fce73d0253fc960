#pragma once

#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

#include <memory>
#include <string>

namespace orvo {

// The request of the full-name editor. The interactor holds the presenter weakly.
class FullNameInteractorInputProtocol {
public:
    virtual ~FullNameInteractorInputProtocol() = default;

    std::weak_ptr<ProfileFieldSaveOutput> output;

    // POST v3 /user with only the full name; code 0 stores it as the display name.
    virtual void updateFullName(const std::string& fullname) = 0;
};

} // namespace orvo
