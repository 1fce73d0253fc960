#pragma once

#include "Classes/UGC/TalentSettings/TalentSettingsProtocols.hpp"

namespace orvo {

// The settings' sign-out, through the session service (POST v1 /logout signed with "loginNew").
class TalentSettingsInteractor : public TalentSettingsInteractorInputProtocol {
public:
    void logout() override;
};

} // namespace orvo
