#pragma once

#include "Classes/UGC/TalentEditProfile/TalentEditProfileProtocols.hpp"

namespace orvo {

// The form's sign-out, through the session service (POST v1 /logout signed with "loginNew").
class TalentEditProfileInteractor : public TalentEditProfileInteractorInputProtocol {
public:
    void logout() override;
};

} // namespace orvo
