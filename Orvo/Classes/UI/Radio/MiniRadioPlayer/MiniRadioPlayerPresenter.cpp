#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerPresenter.hpp"

namespace orvo {

void MiniRadioPlayerPresenter::playFirstFlagged(const std::vector<RadioPlayerEntityModel>& list) {
    interactor->playFirstFlagged(list);
}

void MiniRadioPlayerPresenter::playItem(const std::vector<RadioPlayerEntityModel>& list,
                                        std::int64_t audioId) {
    interactor->playItem(list, audioId);
}

std::optional<std::vector<RadioPlayerEntityModel>> MiniRadioPlayerPresenter::barAudioList() const {
    if (auto* bar = view.get()) {
        return bar->currentAudioList();
    }
    return std::nullopt;
}

void MiniRadioPlayerPresenter::nothingToPlay() {
    if (auto* bar = view.get()) {
        bar->showFailedPlayingAlert();
    }
}

} // namespace orvo
