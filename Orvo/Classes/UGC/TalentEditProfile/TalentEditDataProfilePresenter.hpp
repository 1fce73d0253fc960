#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentEditProfile/Model/TalentEditDataProfileEntity.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileProtocols.hpp"

#include <optional>
#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class TalentEditDataProfileRouter;

// Forwards the datum editor's saves and checks to the interactor, the answers to the screen and the
// screen's moves to the router. Of the availability answers only the one for the text asked last
// reaches the screen.
class TalentEditDataProfilePresenter
    : public ModulePresenter<TalentEditDataProfileViewProtocol, TalentEditDataProfileInteractorInputProtocol,
                             TalentEditDataProfileRouter>,
      public TalentEditDataProfileInteractorOutputProtocol {
public:
    // Never filled.
    std::optional<TalentEditDataProfileEntity> entity;

    void saveProfileData(const std::string& value, TalentEditProfileNavigationType navType);
    void checkEmail(const std::string& text);
    void checkPhone(const std::string& username);
    // The text changed without a new check: an answer still on its way no longer counts.
    void forgetPendingCheck();
    void openVerify(const std::string& username, const std::string& value, const std::string& phoneCode,
                    TalentEditProfileNavigationType navType);
    void openCountryCode(DidSelectCodeDelegate* delegate);

    void didEditUserProfile(const std::string& message) override;
    void didFailEditUserProfile(const std::string& message) override;
    void didPassCheck(const std::string& asked, const std::string& message) override;
    void didFailCheck(const std::string& asked, const std::string& message) override;

private:
    std::optional<std::string> pendingCheck_;
};

} // namespace orvo
