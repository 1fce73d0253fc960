#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerProtocols.hpp"

namespace orvo {

class MiniRadioPlayerRouter;

// Forwards the bar's request to the interactor and the interactor's needs back to the bar.
class MiniRadioPlayerPresenter
    : public ModulePresenter<MiniRadioPlayerViewProtocol, MiniRadioPlayerInteractorInputProtocol,
                             MiniRadioPlayerRouter>,
      public MiniRadioPlayerInteractorOutputProtocol {
public:
    void playFirstFlagged(const std::vector<RadioPlayerEntityModel>& list);
    void playItem(const std::vector<RadioPlayerEntityModel>& list, std::int64_t audioId);

    std::optional<std::vector<RadioPlayerEntityModel>> barAudioList() const override;
    void nothingToPlay() override;
};

} // namespace orvo
