#pragma once

#include "Classes/UI/Home/HomeNew/HomeSectionEntities.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryProtocols.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"

#include <memory>

namespace orvo {

// The story section's state: the entity whose availability the answers decide, the home page
// that re-diffs its list, and the cell that shows the groups.
class CellSliderStoryPresenter : public virtual platform::Object {
public:
    std::shared_ptr<CellSliderStoryInteractorInputProtocol> interactor;
    std::shared_ptr<CellSliderStoryEntity> entity;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;
    platform::WeakRef<CellSliderStoryDelegate> cellSliderStoryDelegate;
    // The groups and meta of the answer shown, for a cell handed out again.
    std::vector<graphql::StoryData> groups;
    std::optional<graphql::MetaData> meta;
};

} // namespace orvo
