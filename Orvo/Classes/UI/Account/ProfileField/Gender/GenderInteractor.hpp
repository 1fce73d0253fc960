#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

class GenderPresenter;

// The request of the gender editor; the provider is this module's own.
class GenderInteractor : public ModuleInteractor<GenderPresenter> {
public:
    NetworkManager<ApiConstant> provider;

    // POST v3 /user with only the gender (lower case); code 0 stores it.
    void updateGender(const std::string& gender);
};

} // namespace orvo
