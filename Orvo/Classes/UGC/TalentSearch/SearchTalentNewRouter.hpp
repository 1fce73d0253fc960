#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class SearchTalentNewViewController;

// Navigation away from the screen `SearchTalentNewViewController`.
class SearchTalentNewRouter : public ModuleRouter<SearchTalentNewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<SearchTalentNewViewController> createModule();
};

} // namespace orvo
