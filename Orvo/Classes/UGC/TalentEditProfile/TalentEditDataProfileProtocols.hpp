#pragma once

#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"
#include "Classes/UI/Account/NewRegister/Model/NewRegisterEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/NicknameEntity.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class TalentEditDataProfileInteractorOutputProtocol;

// What the datum editor shows of its requests. The presenter holds the screen weakly.
class TalentEditDataProfileViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentEditDataProfileViewProtocol() = default;
    // The last save. On its way: editing ends, the field and Save are off and the loading overlay
    // shows. Done: the overlay goes and the service's text shows as the notice, then the screen
    // fades out 3 s later. Failed: the overlay goes and the error notice shows the text for 3 s;
    // the field takes input again.
    virtual void drawSave(const LoadState<std::string>& save) = 0;
    // The availability check of a new e-mail address or phone number. On its way: the checking
    // notice, Save off. Free: Verify is on and the notice with the service's text goes after 3 s.
    // Failed: the error notice, as for a failed save.
    virtual void drawCheck(const LoadState<std::string>& check) = 0;
};

// The editor's requests to the account service. The interactor holds the presenter weakly.
class TalentEditDataProfileInteractorInputProtocol {
public:
    virtual ~TalentEditDataProfileInteractorInputProtocol() = default;

    std::weak_ptr<TalentEditDataProfileInteractorOutputProtocol> output;

    // Saves one datum (POST /user with only that key); a taken save updates the stored profile.
    virtual void editUserProfile(const std::string& value, TalentEditProfileNavigationType navType) = 0;
    // Whether a new e-mail address may be used.
    virtual void checkEmailPhone(const std::string& emailPhone) = 0;
    // Whether a new phone number (dialling code followed by the national number) may be used.
    virtual void checkUserExist(const std::string& username) = 0;
};

// The answers, on the main queue. Each check answer carries the text it was asked for, so that an
// answer for an older text does not decide the screen.
class TalentEditDataProfileInteractorOutputProtocol {
public:
    virtual ~TalentEditDataProfileInteractorOutputProtocol() = default;
    // A save's answer; one whose status code is 0 has already changed the stored profile.
    virtual void profileEditAnswered(ApiOutcome<NicknameEntity> outcome) = 0;
    // The e-mail or phone check of `asked`, read whatever its status says.
    virtual void emailPhoneChecked(const std::string& asked, ApiOutcome<NewRegisterEntity> outcome) = 0;
    // The user-name check of `asked`.
    virtual void userChecked(const std::string& asked, ApiOutcome<PhoneNumberEntity> outcome) = 0;
};

} // namespace orvo
