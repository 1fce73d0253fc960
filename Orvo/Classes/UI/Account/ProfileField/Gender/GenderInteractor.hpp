#pragma once

#include "Classes/UI/Account/ProfileField/Gender/GenderProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The request of the gender editor; the provider is this module's own.
class GenderInteractor : public GenderInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void updateGender(const std::string& gender) override;
};

} // namespace orvo
