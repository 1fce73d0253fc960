#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class BirthdatePresenter;

// The requests of the screen `BirthdateViewController`; each provider is this module's own.
class BirthdateInteractor : public ModuleInteractor<BirthdatePresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
