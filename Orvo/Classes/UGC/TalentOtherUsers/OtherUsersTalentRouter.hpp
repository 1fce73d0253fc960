#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class OtherUsersTalentViewController;

// Navigation away from the screen `OtherUsersTalentViewController`.
class OtherUsersTalentRouter : public ModuleRouter<OtherUsersTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<OtherUsersTalentViewController> createModule(std::int64_t userID);
};

} // namespace orvo
