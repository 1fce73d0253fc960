#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class NewLiveTVViewController;

// The channel schedule page leads nowhere; its router only builds the module.
class NewLiveTVRouter : public ModuleRouter<NewLiveTVViewController> {
public:
    // A new page (view not loaded) with its presenter, interactor and router, wired with weak
    // references back.
    static std::shared_ptr<NewLiveTVViewController> createModule();
};

} // namespace orvo
