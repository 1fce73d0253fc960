#pragma once

#include "Classes/UI/Home/Lineup/CellSliderStoryLineUp.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpInteractor.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpState.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace orvo {

// The story line-up section's state: asks for the home page's stories each time
// its cell is handed out, keeps the
// answer, has the cell draw it, and on a failure makes the section unavailable and the home page
// re-diff its list.
class CellSliderStoryLineUpPresenter : public CellSliderStoryLineUpInteractorOutputProtocol {
public:
    std::shared_ptr<CellSliderStoryLineUpInteractorInputProtocol> interactor;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;

    const CellSliderStoryLineUpState& state() const { return state_; }
    // The entity the home list handed the section.
    void show(std::shared_ptr<CellSliderStoryLineUpEntity> entity) { state_.entity = std::move(entity); }
    // The section is available until its stories fail (an entity that says nothing is).
    bool isAvailable() const;
    // The cell that shows the section now.
    CellSliderStoryLineUpDelegate* cell() const { return cell_.get(); }

    // The cell is handed out: it draws the stories' state unless it was drawn into last, and an
    // available entity asks again for the stories of home page `homePageId`.
    void cellShown(CellSliderStoryLineUpDelegate* cell, std::int64_t homePageId);

    // The cell draws the answer: status code 0 shows the stories (a new answer replaces the
    // strip). A failed request, an undecodable body or another status shows nothing: the section
    // shrinks and the home page re-diffs its list.
    void storiesAnswered(ApiOutcome<AllStoryModel> outcome) override;

private:
    void draw(CellSliderStoryLineUpDelegate& shown);

    CellSliderStoryLineUpState state_;
    platform::WeakRef<CellSliderStoryLineUpDelegate> cell_;
    // The cell the last answer was drawn into, which keeps what it shows (watched groups).
    platform::WeakRef<CellSliderStoryLineUpDelegate> drawnInto_;
};

} // namespace orvo
