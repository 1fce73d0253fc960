#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class MiniRadioPlayerViewController;

// The mini radio player leads nowhere by itself: the bar pushes the full player on its host page.
class MiniRadioPlayerRouter : public ModuleRouter<MiniRadioPlayerViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<MiniRadioPlayerViewController> createModule();
};

} // namespace orvo
