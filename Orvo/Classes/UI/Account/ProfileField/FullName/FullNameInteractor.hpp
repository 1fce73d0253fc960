#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

class FullNamePresenter;

// The request of the fullname editor; the provider is this module's own.
class FullNameInteractor : public ModuleInteractor<FullNamePresenter> {
public:
    NetworkManager<ApiConstant> provider;

    // POST v3 /user with only the full name; code 0 stores it as the display name.
    void updateFullName(const std::string& fullname);
};

} // namespace orvo
