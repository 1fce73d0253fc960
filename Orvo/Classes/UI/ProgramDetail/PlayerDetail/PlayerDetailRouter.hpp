#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

struct PlayerDetailInput;

class PlayerDetailViewController;

// Navigation away from the screen `PlayerDetailViewController`.
class PlayerDetailRouter : public ModuleRouter<PlayerDetailViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<PlayerDetailViewController> createModule(PlayerDetailInput input);

    // The rate screen over the page: it stores the new rating and tells the page when it closes.
    void presentRate(std::int64_t itemId, const std::string& contentType);
};

} // namespace orvo
