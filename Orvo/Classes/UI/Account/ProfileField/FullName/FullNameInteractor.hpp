#pragma once

#include "Classes/UI/Account/ProfileField/FullName/FullNameProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The request of the fullname editor; the provider is this module's own.
class FullNameInteractor : public FullNameInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void updateFullName(const std::string& fullname) override;
};

} // namespace orvo
