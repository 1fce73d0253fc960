#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileProtocols.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileState.hpp"

#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class TalentEditDataProfileRouter;

// Sends the datum editor's saves and checks, keeps how each went (TalentEditDataProfileState) and
// tells the screen what to draw; forwards the screen's moves to the router. Of the availability
// answers only the one for the text asked last counts.
class TalentEditDataProfilePresenter
    : public ModulePresenter<TalentEditDataProfileViewProtocol, TalentEditDataProfileInteractorInputProtocol,
                             TalentEditDataProfileRouter>,
      public TalentEditDataProfileInteractorOutputProtocol {
public:
    const TalentEditDataProfileState& state() const { return state_; }

    // Nothing while a save is on its way.
    void saveProfileData(const std::string& value, TalentEditProfileNavigationType navType);
    void checkEmail(const std::string& text);
    void checkPhone(const std::string& username);
    // The text changed without a new check: an answer still on its way no longer counts.
    void forgetPendingCheck();
    void openVerify(const std::string& username, const std::string& value, const std::string& phoneCode,
                    TalentEditProfileNavigationType navType);
    void openCountryCode(DidSelectCodeDelegate* delegate);

    void profileEditAnswered(ApiOutcome<NicknameEntity> outcome) override;
    // A decoded answer passes when its status code is 0; an undecodable one is only logged.
    void emailPhoneChecked(const std::string& asked, ApiOutcome<NewRegisterEntity> outcome) override;
    void userChecked(const std::string& asked, ApiOutcome<PhoneNumberEntity> outcome) override;

private:
    // Only the answer for the text asked last counts.
    void answerCheck(const std::string& asked, LoadState<std::string> check);
    void drawSave();
    void drawCheck();
    TalentEditDataProfileState state_;
};

} // namespace orvo
