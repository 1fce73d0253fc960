#pragma once

#include "Classes/UI/Home/Lineup/CellSliderStoryLineUp.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpEntity.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpInteractor.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"

#include <memory>
#include <optional>

namespace orvo {

// The story line-up section's state: the entity whose availability the answer decides, the home
// page that re-diffs its list, and the cell that shows the stories.
class CellSliderStoryLineUpPresenter : public CellSliderStoryLineUpInteractorOutputProtocol {
public:
    std::shared_ptr<CellSliderStoryLineUpInteractor> interactor;
    std::shared_ptr<CellSliderStoryLineUpEntity> entity;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;
    platform::WeakRef<CellSliderStoryLineUpDelegate> cellSliderStoryDelegate;
    // The answer shown, for a cell handed out again.
    std::optional<AllStoryModel> model;

    void storiesLoaded(AllStoryModel answer) override;
    // A failed request, an undecodable body or a status other than 0: the section shrinks to one
    // point and the home page re-diffs its list. Nothing is shown.
    void storiesUnavailable() override;
};

} // namespace orvo
