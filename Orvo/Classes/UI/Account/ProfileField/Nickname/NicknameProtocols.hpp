#pragma once

#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

#include <memory>
#include <string>

namespace orvo {

// The request of the nickname editor. The interactor holds the presenter weakly.
class NicknameInteractorInputProtocol {
public:
    virtual ~NicknameInteractorInputProtocol() = default;

    std::weak_ptr<ProfileFieldSaveOutput> output;

    // POST v3 /user with only the nickname; code 0 stores it in the profile.
    virtual void updateNickname(const std::string& nickname) = 0;
};

} // namespace orvo
