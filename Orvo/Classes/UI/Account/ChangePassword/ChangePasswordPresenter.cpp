/*
 * Runs the change-password flow between screen, service and code step. loadAccount has to come
 * first, because verifyPassword sends the nickname it stored and goToVerify the username. The
 * answer returns through passwordChecked, which records it in the state before telling the screen.
 */
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordRouter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <optional>
#include <utility>

namespace orvo {

void ChangePasswordPresenter::loadAccount() {
    const auto profile = ProfileStore::read();
    // Without a stored profile the state keeps its earlier values.
    if (!profile) {
        return;
    }
    if (!profile->data) {
        state_.username.clear();
        state_.nickname.clear();
        return;
    }
    const auto& data = *profile->data;
    state_.username =
        data.phoneNumber && !data.phoneNumber->empty() ? *data.phoneNumber : data.email.value_or("");
    state_.nickname = data.displayName;
}

void ChangePasswordPresenter::verifyPassword(const std::string& password) {
    state_.check = LoadState<ChangePasswordEntity>::loading();
    if (auto* screen = view.get()) {
        screen->showLoadingView(true);
    }
    if (interactor) {
        interactor->verifyPassword(password, state_.nickname);
    }
}

void ChangePasswordPresenter::passwordChecked(ApiOutcome<ChangePasswordEntity> outcome) {
    std::optional<std::string> refusal;
    // Only a status with code 0 is accepted; an answer without a status is refused with an empty
    // text. After a transport failure there is no model, so no refusal is set and answerState
    // takes the failure's text.
    if (const ChangePasswordEntity* answer = outcome.model();
        answer && (!answer->status || answer->status->code != 0)) {
        refusal = answer->status ? answer->status->messageServer : "";
    }
    state_.check = answerState(outcome, refusal);
    auto* screen = view.get();
    if (screen == nullptr) {
        return;
    }
    screen->showLoadingView(false);
    if (const std::string* failure = state_.check->failure()) {
        screen->showError(*failure);
    } else {
        screen->currentPasswordAccepted();
    }
}

void ChangePasswordPresenter::goToVerify(const std::string& newPassword) {
    std::string phoneCode;
    // The same test by which loadAccount prefers the phone number, so the calling code goes only
    // with a phone number and stays empty for an e-mail address.
    if (const auto profile = ProfileStore::read();
        profile && profile->data && profile->data->phoneNumber && !profile->data->phoneNumber->empty()) {
        phoneCode = profile->data->phoneCode.value_or("");
    }
    VerifyInput input;
    input.username = state_.username;
    input.password = newPassword;
    input.type = "change-password";
    input.phoneCode = phoneCode;
    if (router) {
        router->goToVerify(std::move(input));
    }
}

} // namespace orvo
