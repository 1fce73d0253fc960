#pragma once

#include "Classes/UGC/TalentHome/Model/HomeTalentDescriptionModel.hpp"
#include "Classes/UGC/TalentHome/Model/HomeTalentEntityModel.hpp"

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class HomeTalentViewController;

// Navigation away from the screen `HomeTalentViewController`.
class HomeTalentRouter : public ModuleRouter<HomeTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<HomeTalentViewController> createModule();

    // The feed on a section's videos at `index` (placeholders included).
    void pushVideoFeed(std::vector<VideoTalentEntityModel> videos, std::int64_t competitionId,
                       std::int64_t categoryId, std::int64_t index, const std::string& videoType);
    // The whole list of a section.
    void pushHomeDetail(HomeTalentEntityModel talent, HomeTalentDescriptionModel section);

    // Leaves the section: a new key window over the screen whose root is a new video tab bar,
    // kept in `window`.
    void closeTalent();

    std::shared_ptr<platform::UIWindow> window;
};

} // namespace orvo
