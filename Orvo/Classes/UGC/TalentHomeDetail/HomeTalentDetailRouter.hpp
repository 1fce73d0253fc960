#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentHome/Model/HomeTalentDescriptionModel.hpp"
#include "Classes/UGC/TalentHome/Model/HomeTalentEntityModel.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class HomeTalentDetailViewController;

// Navigation away from the screen `HomeTalentDetailViewController`.
class HomeTalentDetailRouter : public ModuleRouter<HomeTalentDetailViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<HomeTalentDetailViewController>
    createModuleWithTalent(HomeTalentEntityModel talent, HomeTalentDescriptionModel talentDetail);
    static std::shared_ptr<HomeTalentDetailViewController> createModuleFromLink(std::int64_t competitionID,
                                                                                std::int64_t categoryID,
                                                                                std::string headerName,
                                                                                bool isFromLink);

    // Pushes the feed on `videos` from `index` (source "home"), hiding the bottom bar.
    void pushVideoTalent(std::vector<VideoTalentEntityModel> videos, std::int64_t videoID,
                         std::int64_t categoryID, std::int64_t index);
};

} // namespace orvo
