#pragma once

#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

#include <memory>
#include <string>

namespace orvo {

// The request of the gender editor. The interactor holds the presenter weakly.
class GenderInteractorInputProtocol {
public:
    virtual ~GenderInteractorInputProtocol() = default;

    std::weak_ptr<ProfileFieldSaveOutput> output;

    // POST v3 /user with only the gender (lower case); code 0 stores it.
    virtual void updateGender(const std::string& gender) = 0;
};

} // namespace orvo
