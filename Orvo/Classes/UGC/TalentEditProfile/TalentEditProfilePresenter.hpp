#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileProtocols.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileState.hpp"

namespace orvo {

class TalentEditProfileRouter;

// Forwards the edit form's rows to the router; sends the sign-out and keeps how it went
// (TalentEditProfileState), also after the form has gone, telling the form what to draw.
class TalentEditProfilePresenter
    : public ModulePresenter<TalentEditProfileViewProtocol, TalentEditProfileInteractorInputProtocol,
                             TalentEditProfileRouter>,
      public TalentEditProfileInteractorOutputProtocol {
public:
    const TalentEditProfileState& state() const { return state_; }

    // The sign-out on its way, then its request.
    void requestLogout();
    // Opens the datum editor for `navType`.
    void showEditData(TalentEditProfileNavigationType navType);

    void didLogout() override;
    void didFailLogout(const std::string& message) override;

private:
    void drawSignOut();

    TalentEditProfileState state_;
};

} // namespace orvo
