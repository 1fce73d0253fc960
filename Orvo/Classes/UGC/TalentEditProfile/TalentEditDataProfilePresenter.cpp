/*
 * Keeps the state of the current save and availability check, and redraws the screen when either
 * moves on. A request sets its state to loading, draws it and then goes to the interactor; the
 * answer comes back through the output methods, which turn an outcome into loaded or failed text
 * and draw again. Check answers also pass through answerCheck, which compares them with the text
 * still awaited. Navigation calls go straight to the router.
 */
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"

#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"

#include <utility>

namespace orvo {

void TalentEditDataProfilePresenter::drawSave() {
    if (auto* page = view.get()) {
        // Both callers fill state_.save before drawing, so the optional holds a value here; a new
        // caller must do the same.
        page->drawSave(*state_.save);
    }
}

void TalentEditDataProfilePresenter::drawCheck() {
    if (auto* page = view.get()) {
        page->drawCheck(*state_.check);
    }
}

void TalentEditDataProfilePresenter::saveProfileData(const std::string& value,
                                                     TalentEditProfileNavigationType navType) {
    if (state_.isSaving()) {
        return; // one save at a time
    }
    // Loading is set before the request goes out, so an answer that came back during the call
    // would not be overwritten by it.
    state_.save = LoadState<std::string>::loading();
    drawSave();
    if (interactor) {
        interactor->editUserProfile(value, navType);
    }
}

void TalentEditDataProfilePresenter::checkEmail(const std::string& text) {
    state_.pendingCheck = text;
    state_.check = LoadState<std::string>::loading();
    drawCheck();
    if (interactor) {
        interactor->checkEmailPhone(text);
    }
}

void TalentEditDataProfilePresenter::checkPhone(const std::string& username) {
    state_.pendingCheck = username;
    state_.check = LoadState<std::string>::loading();
    drawCheck();
    if (interactor) {
        interactor->checkUserExist(username);
    }
}

void TalentEditDataProfilePresenter::forgetPendingCheck() {
    state_.pendingCheck.reset();
    state_.check.reset();
}

void TalentEditDataProfilePresenter::openVerify(const std::string& username, const std::string& value,
                                                const std::string& phoneCode,
                                                TalentEditProfileNavigationType navType) {
    if (router) {
        router->openVerify(username, value, phoneCode, navType);
    }
}

void TalentEditDataProfilePresenter::openCountryCode(DidSelectCodeDelegate* delegate) {
    if (router) {
        router->openCountryCode(delegate);
    }
}

void TalentEditDataProfilePresenter::profileEditAnswered(ApiOutcome<NicknameEntity> outcome) {
    const auto* answer = outcome.model();
    // Relies on the outcome holding a failure whenever it has no model.
    state_.save = answer != nullptr ? LoadState<std::string>::loaded(answer->status.messageClient)
                                    : LoadState<std::string>::failed(outcome.failure()->message);
    drawSave();
}

void TalentEditDataProfilePresenter::emailPhoneChecked(const std::string& asked,
                                                       ApiOutcome<NewRegisterEntity> outcome) {
    const auto* failure = outcome.failure();
    if (failure != nullptr) {
        if (failure->kind != ApiFailure::Kind::decode) {
            answerCheck(asked, LoadState<std::string>::failed(failure->message));
        }
        return;
    }
    const auto& status = outcome.model()->status;
    // A non-zero code fails with the service's own text, and an answer without a status fails with
    // an empty text.
    if (status && status->code == 0) {
        answerCheck(asked, LoadState<std::string>::loaded(status->messageClient));
    } else {
        answerCheck(asked, LoadState<std::string>::failed(status ? status->messageClient : ""));
    }
}

void TalentEditDataProfilePresenter::userChecked(const std::string& asked,
                                                 ApiOutcome<PhoneNumberEntity> outcome) {
    if (const auto* answer = outcome.model()) {
        answerCheck(asked, LoadState<std::string>::loaded(answer->status.messageClient));
    } else {
        answerCheck(asked, LoadState<std::string>::failed(outcome.failure()->message));
    }
}

void TalentEditDataProfilePresenter::answerCheck(const std::string& asked, LoadState<std::string> check) {
    // An empty optional differs from any string, so after forgetPendingCheck even the latest
    // answer is dropped here.
    if (state_.pendingCheck != asked) {
        return;
    }
    // Clearing the awaited text means a second answer for the same text is ignored.
    state_.pendingCheck.reset();
    state_.check = std::move(check);
    drawCheck();
}

} // namespace orvo
