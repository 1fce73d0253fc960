/*
 * Sits between the sign-in screen, the requests and the navigation, and records where each request
 * stands. A sign-in runs in two stages: login sends the credentials, and once the screen hears of
 * success it calls loadSession for the news token and the profile. Answers come in through the
 * three "Answered" methods, which update the state first and then let the base protocol turn the
 * outcome into the simpler calls that reach the screen.
 */
#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"

#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewRouter.hpp"
#include "Classes/UI/Account/NewsTokenState.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <optional>
#include <utility>

namespace orvo {

namespace {

// The refusal's text of a status block: none for code 0, the service's messageServer otherwise,
// and empty text without a block.
template <class Status> std::optional<std::string> loginNewRefusal(const Status* status) {
    // No block gives empty text rather than no value, so a missing status still counts as a
    // refusal.
    if (status == nullptr) {
        return "";
    }
    return status->code == 0 ? std::nullopt : std::optional<std::string>(status->messageServer);
}

} // namespace

void LoginNewPresenter::selectPhoneCode(const std::string& phoneCode) {
    state_.phoneCode = AccountInput::withoutPlus(phoneCode);
}

// With dial code "62", a typed "0812345" flagged as a phone number becomes "62812345"; without the
// flag it stays "0812345".
std::string LoginNewPresenter::userName(const std::string& typed, bool isPhoneNumber) const {
    return isPhoneNumber ? state_.phoneCode + AccountInput::droppingLeadingZero(typed) : typed;
}

// The screen is held weakly and may be gone when an answer arrives, so it is looked up for each
// call.
void LoginNewPresenter::setLoading(bool show) {
    if (auto* screen = view.get()) {
        screen->setLoading(show);
    }
}

void LoginNewPresenter::login(const std::string& username, const std::string& password) {
    // The state is marked as loading before the request goes out, so an answer cannot be
    // overwritten by it.
    state_.signIn = LoadState<LoginNewEntity>::loading();
    setLoading(true);
    interactor->login(username, password);
}

void LoginNewPresenter::loadSession(const std::string& hostToken) {
    state_.newsToken = LoadState<std::string>::loading();
    state_.profile = LoadState<ProfileModel>::loading();
    setLoading(true);
    interactor->postTokenNews(hostToken);
    interactor->getUserProfile();
}

void LoginNewPresenter::goToRegister() {
    router->goToRegister();
}

void LoginNewPresenter::goToForgotPassword() {
    router->goToForgotPassword();
}

void LoginNewPresenter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    router->goToCountryCode(delegate);
}

void LoginNewPresenter::openWebPage(const std::string& title, const std::string& address) {
    router->openWebPage(title, address);
}

void LoginNewPresenter::requestFailed() {
    setLoading(false);
}

void LoginNewPresenter::requestRejected(std::int64_t code, const std::string& message) {
    setLoading(false);
    if (auto* screen = view.get()) {
        screen->showLoginError(code, message);
    }
}

void LoginNewPresenter::loginSucceeded() {
    setLoading(false);
    if (auto* screen = view.get()) {
        screen->loginDidSucceed();
    }
}

void LoginNewPresenter::profileLoaded() {
    setLoading(false);
    if (auto* screen = view.get()) {
        screen->profileDidLoad();
    }
}

void LoginNewPresenter::tokenNewsLoaded(const std::string& token) {
    (void)token; // the interactor has stored it
    setLoading(false);
}

void LoginNewPresenter::loginAnswered(ApiOutcome<LoginNewEntity> outcome) {
    const LoginNewEntity* entity = outcome.model();
    // Read the outcome before it is moved into the base call below; the entity pointer comes from
    // that outcome. A missing entity and an entity without status both pass null, which yields an
    // empty refusal text.
    state_.signIn =
        answerState(outcome, loginNewRefusal(entity && entity->status ? &*entity->status : nullptr));
    LoginNewInteractorOutputProtocol::loginAnswered(std::move(outcome));
}

void LoginNewPresenter::newsTokenAnswered(ApiOutcome<TrendingModel> outcome) {
    state_.newsToken = newsTokenState(outcome);
    LoginNewInteractorOutputProtocol::newsTokenAnswered(std::move(outcome));
}

void LoginNewPresenter::profileAnswered(ApiOutcome<ProfileModel> outcome) {
    const ProfileModel* profile = outcome.model();
    // Here the status is a plain member of the profile, so it is absent only when the whole model
    // is.
    state_.profile = answerState(outcome, loginNewRefusal(profile ? &profile->status : nullptr));
    LoginNewInteractorOutputProtocol::profileAnswered(std::move(outcome));
}

} // namespace orvo
