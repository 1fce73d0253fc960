#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerProtocols.hpp"

namespace orvo {

class NPlayerRouter;

// The player's presenter: asks for the ad durations when the player loads and applies them to the
// shared player settings.
class NPlayerPresenter
    : public ModulePresenter<NPlayerViewProtocol, NPlayerInteractorInputProtocol, NPlayerRouter>,
      public NPlayerInteractorOutputProtocol {
public:
    void fetchAdsDuration();

    // The banner delay becomes the first "reload" entry's duration in seconds (0 without one).
    // Only an answer of code 0 applies: an error answer leaves the delay as it was.
    void adsDurationFetched(const AdsDurationEntity& entity) override;
};

} // namespace orvo
