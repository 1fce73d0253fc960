#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerProtocols.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerState.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvo {

class MiniRadioPlayerRouter;

// Keeps the list the bar plays: starts the chosen item through the interactor and has the bar
// show it, or the alert when nothing in the list can start.
class MiniRadioPlayerPresenter
    : public ModulePresenter<MiniRadioPlayerViewProtocol, MiniRadioPlayerInteractorInputProtocol,
                             MiniRadioPlayerRouter>,
      public MiniRadioPlayerInteractorOutputProtocol {
public:
    const MiniRadioPlayerState& state() const { return state_; }

    // The hosting page's list: starts the first item with `audioId`, or without one the first
    // item flagged to play first; the bar shows that item.
    void loadAudioList(std::vector<RadioPlayerEntityModel> list, std::optional<std::int64_t> audioId);

    std::optional<std::vector<RadioPlayerEntityModel>> barAudioList() const override;
    void nothingToPlay() override;

private:
    MiniRadioPlayerState state_;
};

} // namespace orvo
