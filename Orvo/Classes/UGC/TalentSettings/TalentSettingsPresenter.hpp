#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentSettings/Model/TalentSettingsNavigationType.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsProtocols.hpp"

namespace orvo {

class TalentSettingsRouter;

// Forwards the settings' rows to the router and the sign-out to the interactor.
class TalentSettingsPresenter
    : public ModulePresenter<TalentSettingsViewProtocol, TalentSettingsInteractorInputProtocol,
                             TalentSettingsRouter>,
      public TalentSettingsInteractorOutputProtocol {
public:
    // The loading overlay, then the sign-out request.
    void requestLogout();
    void rowTapped(TalentSettingsNavigationType kind);

    void logoutSucceeded() override;
    void logoutFailed(const std::string& message) override;
};

} // namespace orvo
