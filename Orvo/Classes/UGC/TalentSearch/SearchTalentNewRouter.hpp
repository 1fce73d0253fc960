#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class SearchTalentNewViewController;
struct VideoTalentInput;

// Navigation away from the search screen.
class SearchTalentNewRouter : public ModuleRouter<SearchTalentNewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<SearchTalentNewViewController> createModule();

    // The section's tab bar shows its Home tab.
    void backToHome();
    // Pushes the short-video feed, bottom bar hidden.
    void openVideoFeed(VideoTalentInput input);
    // Pushes the creator's profile, bottom bar hidden.
    void openCreatorProfile(std::int64_t userId);
};

} // namespace orvo
