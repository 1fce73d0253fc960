#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentSettings/Model/TalentSettingsNavigationType.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsProtocols.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsState.hpp"

namespace orvo {

class TalentSettingsRouter;

// Forwards the settings' rows to the router; sends the sign-out and keeps how it went
// (TalentSettingsState), also after the screen has gone, telling the screen what to draw.
class TalentSettingsPresenter
    : public ModulePresenter<TalentSettingsViewProtocol, TalentSettingsInteractorInputProtocol,
                             TalentSettingsRouter>,
      public TalentSettingsInteractorOutputProtocol {
public:
    const TalentSettingsState& state() const { return state_; }

    // The sign-out on its way, then its request.
    void requestLogout();
    void rowTapped(TalentSettingsNavigationType kind);

    void logoutSucceeded() override;
    void logoutFailed(const std::string& message) override;

private:
    void drawSignOut();

    TalentSettingsState state_;
};

} // namespace orvo
