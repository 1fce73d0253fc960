/*
 * Assembles the account screens: sign-in, registration, verification, password and the profile
 * field editors. Each operation starts a module by naming its presenter type, optionally writes
 * the caller's inputs into the public fields of the new view controller, and ends with finish(),
 * whose result is returned as the view controller pointer. The order is fixed: the fields are
 * filled between the two steps, so the caller never receives a screen that still lacks its inputs.
 * Screens without inputs chain both steps in one expression. No state is shared between the
 * operations.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordRouter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyRouter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewInteractor.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewRouter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewInteractor.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewRouter.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterInteractor.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterRouter.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyRouter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateRouter.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateViewController.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailRouter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameInteractor.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameRouter.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderRouter.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameRouter.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberRouter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormInteractor.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormPresenter.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormRouter.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormViewController.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewInteractor.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewPresenter.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewRouter.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyInteractor.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyRouter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewInteractor.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewRouter.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"

namespace orvo {

std::shared_ptr<LoginNewViewController> ModuleBuilder::createLoginNewModule() {
    // The presenter type is the only thing named here; the matching view controller type follows
    // from it through the assembly helper. To change which screen is built, change this template
    // argument, and the return type must still agree with what finish() gives.
    return beginModule<LoginNewPresenter>().finish();
}

std::shared_ptr<NewRegisterViewController> ModuleBuilder::createNewRegisterModule() {
    return beginModule<NewRegisterPresenter>().finish();
}

std::shared_ptr<RegisterFormViewController>
ModuleBuilder::createRegisterFormModule(std::string username, std::string password, std::string phoneCode) {
    // The module is kept in a named variable, unlike the one-line factories, because its view must
    // be reachable before finish() is called.
    auto module = beginModule<RegisterFormPresenter>();
    // Each parameter goes to the field of the same name. Called with ("ana", "pw", "62"), the view
    // ends up with username "ana", password "pw" and phoneCode "62". As all three are strings, a
    // crossed assignment would compile unnoticed.
    module.view->username = std::move(username);
    module.view->password = std::move(password);
    module.view->phoneCode = std::move(phoneCode);
    // Comes last so that the returned view controller already carries the three values. Any new
    // input should be assigned above this line.
    return module.finish();
}

std::shared_ptr<VerifyViewController> ModuleBuilder::createVerifyModule(VerifyInput input) {
    // The same screen serves several flows, so its input record mixes sign-up fields with
    // profile-edit fields. Those a flow does not use stay empty strings and are copied across like
    // the rest, without any check here.
    auto module = beginModule<VerifyPresenter>();
    // The reference is essential: the assignments below must reach the module's own view
    // controller. Plain auto would ask for a separate copy, and the real screen would stay
    // unfilled.
    auto& view = *module.view;
    view.username = std::move(input.username);
    view.password = std::move(input.password);
    view.fullname = std::move(input.fullname);
    view.dob = std::move(input.dob);
    view.gender = std::move(input.gender);
    // The type is passed on as free text and not interpreted here, so a misspelt value would go
    // through to the screen unnoticed.
    view.type = std::move(input.type);
    view.emailEditProfile = std::move(input.emailEditProfile);
    view.phoneEditProfile = input.phoneEditProfile;
    // VerifyInput has nine fields and each is assigned once in this block. A field added to the
    // record needs its own line here, since nothing copies the record as a whole and the compiler
    // would not report the omission.
    view.phoneCode = std::move(input.phoneCode);
    return module.finish();
}

std::shared_ptr<SuccessViewViewController> ModuleBuilder::createSuccessViewModule(std::string type) {
    auto module = beginModule<SuccessViewPresenter>();
    // The type is this screen's single input and must be set before finish(), like the inputs of
    // the larger modules.
    module.view->type = std::move(type);
    return module.finish();
}

std::shared_ptr<InterestNewViewController> ModuleBuilder::createInterestNewModule() {
    // No field is written, so the picker starts with whatever defaults its view controller
    // declares.
    return beginModule<InterestNewPresenter>().finish();
}

std::shared_ptr<EmailVerifyViewController> ModuleBuilder::createEmailVerifyModule() {
    return beginModule<EmailVerifyPresenter>().finish();
}

std::shared_ptr<PasswordVerifyViewController>
ModuleBuilder::createPasswordVerifyModule(std::string username, std::string otp, std::string phoneCode) {
    auto module = beginModule<PasswordVerifyPresenter>();
    // The one-time code accompanies the username and phone code, so the password screen has all
    // three without asking the previous screen for them again.
    module.view->username = std::move(username);
    module.view->otp = std::move(otp);
    module.view->phoneCode = std::move(phoneCode);
    return module.finish();
}

std::shared_ptr<ChangePasswordViewController> ModuleBuilder::createChangePasswordModule() {
    // Nothing is passed in, so this screen gets no user details from its caller through the
    // builder.
    return beginModule<ChangePasswordPresenter>().finish();
}

std::shared_ptr<EditProfileNewViewController> ModuleBuilder::createEditProfileNewModule() {
    return beginModule<EditProfileNewPresenter>().finish();
}

std::shared_ptr<NicknameViewController> ModuleBuilder::createNicknameModule() {
    // The six single-field editors, from here to the phone number, are built alike and differ only
    // in presenter type. None takes the current value as a parameter, so a caller cannot prefill
    // the field through these operations.
    return beginModule<NicknamePresenter>().finish();
}

std::shared_ptr<BirthdateViewController> ModuleBuilder::createBirthdateModule() {
    return beginModule<BirthdatePresenter>().finish();
}

std::shared_ptr<EmailViewController> ModuleBuilder::createEmailModule() {
    return beginModule<EmailPresenter>().finish();
}

std::shared_ptr<FullNameViewController> ModuleBuilder::createFullNameModule() {
    return beginModule<FullNamePresenter>().finish();
}

std::shared_ptr<GenderViewController> ModuleBuilder::createGenderModule() {
    return beginModule<GenderPresenter>().finish();
}

std::shared_ptr<PhoneNumberViewController> ModuleBuilder::createPhoneNumberModule() {
    // A further profile field would follow this same shape: its presenter as template argument,
    // its four module headers included above, and a matching declaration in the builder's header.
    return beginModule<PhoneNumberPresenter>().finish();
}

} // namespace orvo
