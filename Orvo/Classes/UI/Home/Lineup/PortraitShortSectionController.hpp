#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/IGHomeViewModel.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/PortraitShortFamily.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class IGStoryPreviewController;

// The portrait-short row: a lineup section whose tapped card opens the story viewer on the row's
// groups, in row order, at the tapped group. Each group the viewer moves on from goes to the end
// of the row with a grey ring.
class PortraitShortSectionController : public LineupSectionController<PortraitShortFamily>,
                                       public HandlerDelegate {
public:
    IGHomeViewModel viewModel;
    // The groups of the open viewer, one per card in row order when it was opened.
    std::vector<graphql::StoryData> storiesModel;

    static std::shared_ptr<PortraitShortSectionController> build(HomeNewSectionControllerDelegate* home);

    // Opens the viewer one main-queue turn later.
    void handleItemTap(const std::optional<PortraitShortItem>& item) override;
    // Opens the viewer now, at the first card of the row showing the group of `programId`.
    std::shared_ptr<IGStoryPreviewController> openStories(std::optional<std::int64_t> programId);

    // HandlerDelegate
    void storyGroupViewed(int index) override;
    void openContent(const LandscapeLargeCollectionCellEntity& entity) override;

private:
    // The cards' identifiers in the order the open viewer has their groups.
    std::vector<std::int64_t> viewerOrder_;
};

} // namespace orvo
