#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class PillarViewController;

// Shows and hides the loading overlay on the root container.
class PillarRouter : public ModuleRouter<PillarViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<PillarViewController> createModule();

    void showLoading(bool show);
};

} // namespace orvo
