#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/media/CMTime.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // The feed on the page's videos from `index` (video type "home", category 0), pushed.
    void pushVideoFeed(std::vector<VideoTalentEntityModel> list, std::int64_t videoID, std::int64_t index);
};

} // namespace orvo
