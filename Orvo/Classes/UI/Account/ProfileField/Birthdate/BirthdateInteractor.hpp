#pragma once

#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/foundation/Date.hpp"

namespace orvo {

// The request of the birth-date editor; the provider is this module's own.
class BirthdateInteractor : public BirthdateInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void updateBirthdate(platform::Date date) override;
};

} // namespace orvo
