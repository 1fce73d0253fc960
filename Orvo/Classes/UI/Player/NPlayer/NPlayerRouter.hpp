#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class NPlayerViewController;

// Navigation away from the screen `NPlayerViewController`.
class NPlayerRouter : public ModuleRouter<NPlayerViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<NPlayerViewController> createModule();
    static std::shared_ptr<NPlayerViewController> createModuleWithContent(std::int64_t id,
                                                                          std::string titleString,
                                                                          std::string urlLink,
                                                                          std::string contentType);
};

} // namespace orvo
