#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"
#include "platform/media/CMTime.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class CompetitionTalentViewController;

// Navigation away from the competition lists: the detail pages and the upload path's screens.
class CompetitionTalentRouter : public ModuleRouter<CompetitionTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<CompetitionTalentViewController> createModule();

    // The detail of a tapped card, pushed with a 0.3 s fade and without the tab bar.
    void pushDetail(CompetitionTalentEntityModel competition);
    // The detail of a leaderboard button, built from the id alone.
    void pushDetailById(std::int64_t competitionId);
    // The gallery as a page sheet, with the lists as its delegate.
    void openUploadGallery();
    // The preview of a picked video over the full screen, with the lists as its delegate.
    void openUploadPreview(const std::string& fileURL, platform::CMTime duration);
};

} // namespace orvo
