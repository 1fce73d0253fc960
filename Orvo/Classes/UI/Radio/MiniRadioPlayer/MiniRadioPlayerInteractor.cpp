/*
 * Checks a list for a wanted item, installs the bar's list in the shared manager and starts
 * playback there. Both public calls pass start a different test; the list argument only decides
 * whether anything matches, while the list installed comes from the presenter, which must have
 * stored it first.
 */
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerInteractor.hpp"

#include "Core/Player/Radio/RadioAvPlayerManager.hpp"

#include <algorithm>

namespace orvo {

template <class Match>
void MiniRadioPlayerInteractor::start(const std::vector<RadioPlayerEntityModel>& list, Match matches) {
    auto presenter = output.lock();
    // Without a match the manager is left untouched and keeps the list it had.
    if (std::none_of(list.begin(), list.end(), matches)) {
        if (presenter) {
            presenter->nothingToPlay();
        }
        return;
    }
    if (!presenter) {
        return;
    }
    auto barList = presenter->barAudioList();
    if (!barList) {
        return;
    }
    auto& manager = RadioAvPlayerManager::shared();
    manager.listRadio = std::move(*barList);
    const auto found = std::find_if(manager.listRadio.begin(), manager.listRadio.end(), matches);
    // With ids 5, 6 and 7 and 6 wanted, the index is 1; no match gives 0.
    const auto index = found == manager.listRadio.end()
                           ? std::size_t{0}
                           : static_cast<std::size_t>(found - manager.listRadio.begin());
    manager.loadItem(index);
    manager.play();
}

void MiniRadioPlayerInteractor::playFirstFlagged(const std::vector<RadioPlayerEntityModel>& list) {
    start(list, [](const RadioPlayerEntityModel& item) { return item.isFlaggedFirst(); });
}

void MiniRadioPlayerInteractor::playItem(const std::vector<RadioPlayerEntityModel>& list,
                                         std::int64_t audioId) {
    start(list, [audioId](const RadioPlayerEntityModel& item) { return item.audioId == audioId; });
}

} // namespace orvo
