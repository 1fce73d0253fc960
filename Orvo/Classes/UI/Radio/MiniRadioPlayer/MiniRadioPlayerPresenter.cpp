/*
 * Stores the list for the player strip, picks its starting item and drives both sides of the
 * module. The interactor calls back while loadAudioList is still running: barAudioList lets it
 * fetch the stored list, and nothingToPlay turns a failed start into the alert.
 */
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerPresenter.hpp"

#include <algorithm>
#include <utility>

namespace orvo {

void MiniRadioPlayerPresenter::loadAudioList(std::vector<RadioPlayerEntityModel> list,
                                             std::optional<std::int64_t> audioId) {
    // Stored before the interactor is called, as it fetches this list through barAudioList during
    // that call.
    state_.audioList = std::move(list);
    const auto& items = state_.audioList;
    const auto found =
        audioId ? std::find_if(items.begin(), items.end(),
                               [&](const RadioPlayerEntityModel& item) { return item.audioId == audioId; })
                : std::find_if(items.begin(), items.end(),
                               [](const RadioPlayerEntityModel& item) { return item.isFlaggedFirst(); });
    state_.starting = found != items.end() ? std::optional<RadioPlayerEntityModel>(*found) : std::nullopt;
    if (interactor) {
        audioId ? interactor->playItem(state_.audioList, *audioId)
                : interactor->playFirstFlagged(state_.audioList);
    }
    // With no starting item nothing is drawn, and the bar keeps its former texts.
    if (auto* bar = view.get(); bar && state_.starting) {
        bar->drawStartingItem(*state_.starting);
    }
}

std::optional<std::vector<RadioPlayerEntityModel>> MiniRadioPlayerPresenter::barAudioList() const {
    if (view.get() == nullptr) {
        return std::nullopt;
    }
    return state_.audioList;
}

void MiniRadioPlayerPresenter::nothingToPlay() {
    if (auto* bar = view.get()) {
        bar->showFailedPlayingAlert();
    }
}

} // namespace orvo
