#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpPresenter.hpp"

namespace orvo {

void CellSliderStoryLineUpPresenter::storiesLoaded(AllStoryModel answer) {
    model = std::move(answer);
    if (auto* cell = cellSliderStoryDelegate.get()) {
        cell->setStories(*model);
    }
}

void CellSliderStoryLineUpPresenter::storiesUnavailable() {
    if (entity) {
        entity->isStoryCellAvailable = false;
    }
    if (auto* home = delegate.get()) {
        home->updateList();
    }
}

} // namespace orvo
