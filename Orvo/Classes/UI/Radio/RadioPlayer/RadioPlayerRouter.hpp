#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/Models/RadioPlayerEntityModel.hpp"

#include <memory>
#include <vector>

namespace orvo {

class RadioPlayerViewController;

// Navigation away from the screen `RadioPlayerViewController`.
class RadioPlayerRouter : public ModuleRouter<RadioPlayerViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<RadioPlayerViewController>
    createModule(std::vector<RadioPlayerEntityModel> audioList);
};

} // namespace orvo
