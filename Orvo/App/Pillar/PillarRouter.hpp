#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class PillarViewController;

// Shows and hides the loading overlay on the root container.
class PillarRouter : public ModuleRouter<PillarViewController> {
public:
    void showLoading(bool show);
};

} // namespace orvo
