/*
 * Keeps the story section's state between the cell, the request and the home page. cellShown draws
 * what is already known and then asks for stories; storiesAnswered stores the outcome, redraws the
 * current cell and, on failure, shuts the section down.
 */
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpPresenter.hpp"

#include "ScreenKit/Base/LoadStateOf.hpp"

namespace orvo {

bool CellSliderStoryLineUpPresenter::isAvailable() const {
    return state_.entity && state_.entity->isStoryCellAvailable.value_or(false);
}

void CellSliderStoryLineUpPresenter::cellShown(CellSliderStoryLineUpDelegate* cell, std::int64_t homePageId) {
    cell_ = cell;
    // Cached stories are drawn before the new request starts; a cell that was drawn into last is
    // skipped, so it is not reset here.
    if (cell != nullptr && drawnInto_.get() != cell && state_.stories) {
        draw(*cell);
    }
    const auto* entity = state_.entity.get();
    // After a failure the flag is false, so showing the cell again sends no further request.
    if (entity == nullptr || !entity->isStoryCellAvailable.value_or(true) || !interactor) {
        return;
    }
    // Stories already shown stay while they are asked for again.
    if (!state_.stories) {
        state_.stories = LoadState<AllStoryModel>::loading();
    }
    interactor->fetchStories(homePageId);
}

void CellSliderStoryLineUpPresenter::storiesAnswered(ApiOutcome<AllStoryModel> outcome) {
    state_.stories = loadStateOf(outcome);
    if (auto* shown = cell_.get()) {
        draw(*shown);
    }
    if (state_.stories->value()) {
        return;
    }
    if (state_.entity) {
        state_.entity->isStoryCellAvailable = false;
    }
    if (auto* home = delegate.get()) {
        home->updateList();
    }
}

// Callers must make sure state_.stories is set, as it is dereferenced here.
void CellSliderStoryLineUpPresenter::draw(CellSliderStoryLineUpDelegate& shown) {
    drawnInto_ = &shown;
    shown.drawStories(*state_.stories);
}

} // namespace orvo
