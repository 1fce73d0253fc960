#pragma once

#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The datum editor's requests: a save of one datum and the two availability checks.
class TalentEditDataProfileInteractor : public TalentEditDataProfileInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void editUserProfile(const std::string& value, TalentEditProfileNavigationType navType) override;
    void checkEmailPhone(const std::string& emailPhone) override;
    void checkUserExist(const std::string& username) override;
};

} // namespace orvo
