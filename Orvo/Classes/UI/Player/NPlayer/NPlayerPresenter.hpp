#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerContentInput.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerProtocols.hpp"

#include <utility>

namespace orvo {

class NPlayerRouter;

// The player's presenter: asks for the ad durations when the player loads and applies them to the
// shared player settings.
class NPlayerPresenter
    : public ModulePresenter<NPlayerViewProtocol, NPlayerInteractorInputProtocol, NPlayerRouter>,
      public NPlayerInteractorOutputProtocol {
public:
    // The content the player is opened with; called by the factory.
    void open(NPlayerContentInput input) { content_ = std::move(input); }
    const NPlayerContentInput& content() const { return content_; }

    void fetchAdsDuration();

    // The banner delay becomes the first "reload" entry's duration in seconds (0 without one).
    // Only an answer of code 0 applies: an error answer leaves the delay as it was.
    void adsDurationFetched(const AdsDurationEntity& entity) override;

private:
    NPlayerContentInput content_;
};

} // namespace orvo
