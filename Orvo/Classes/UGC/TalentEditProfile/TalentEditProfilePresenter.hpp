#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileProtocols.hpp"

namespace orvo {

class TalentEditProfileRouter;

// Forwards the edit form's rows to the router and its sign-out to the interactor.
class TalentEditProfilePresenter
    : public ModulePresenter<TalentEditProfileViewProtocol, TalentEditProfileInteractorInputProtocol,
                             TalentEditProfileRouter>,
      public TalentEditProfileInteractorOutputProtocol {
public:
    // The loading overlay, then the sign-out request.
    void requestLogout();
    // Opens the datum editor for `navType`.
    void showEditData(TalentEditProfileNavigationType navType);

    void didLogout() override;
    void didFailLogout(const std::string& message) override;
};

} // namespace orvo
