#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

class SearchTalentViewController;

// Navigation away from the web search: pushes go onto its screen's navigation controller.
class SearchTalentRouter : public ModuleRouter<SearchTalentViewController> {
public:
    // Builds the module on `urlLink`. Nothing in the app opens the page; the gallery shows it.
    static std::shared_ptr<SearchTalentViewController> createModule(std::string urlLink);
};

} // namespace orvo
