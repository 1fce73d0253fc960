#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"
#include "platform/media/CMTime.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class TalentComDetailViewController;

// Navigation away from the screen `TalentComDetailViewController`.
class TalentComDetailRouter : public ModuleRouter<TalentComDetailViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<TalentComDetailViewController>
    createModuleWithCompetitionId(std::int64_t competitionId);
    static std::shared_ptr<TalentComDetailViewController>
    createModuleWithCompetition(CompetitionTalentEntityModel competition);

    // The gallery as a page sheet and the preview over the full screen, the page as their delegate.
    void presentGallery();
    void presentPreview(const std::string& fileURL, platform::CMTime duration);
};

} // namespace orvo
