#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"

#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"

namespace orvo {

void TalentEditDataProfilePresenter::saveProfileData(const std::string& value,
                                                     TalentEditProfileNavigationType navType) {
    if (state_.isSaving) {
        return; // one save at a time
    }
    state_.isSaving = true;
    if (auto* page = view.get()) {
        page->showSaveLoading(true);
    }
    if (interactor) {
        interactor->editUserProfile(value, navType);
    }
}

void TalentEditDataProfilePresenter::checkEmail(const std::string& text) {
    state_.pendingCheck = text;
    if (auto* page = view.get()) {
        page->showCheckLoading(true);
    }
    if (interactor) {
        interactor->checkEmailPhone(text);
    }
}

void TalentEditDataProfilePresenter::checkPhone(const std::string& username) {
    state_.pendingCheck = username;
    if (auto* page = view.get()) {
        page->showCheckLoading(true);
    }
    if (interactor) {
        interactor->checkUserExist(username);
    }
}

void TalentEditDataProfilePresenter::forgetPendingCheck() {
    state_.pendingCheck.reset();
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
    state_.isSaving = false;
    auto* page = view.get();
    if (!page) {
        return;
    }
    page->showSaveLoading(false);
    if (const auto* answer = outcome.model()) {
        page->showSaveSuccess(answer->status.messageClient);
    } else {
        page->showFailure(outcome.failure()->message);
    }
}

void TalentEditDataProfilePresenter::emailPhoneChecked(const std::string& asked,
                                                       ApiOutcome<NewRegisterEntity> outcome) {
    const auto* failure = outcome.failure();
    if (failure != nullptr) {
        if (failure->kind != ApiFailure::Kind::decode) {
            failCheck(asked, failure->message);
        }
        return;
    }
    const auto& status = outcome.model()->status;
    if (status && status->code == 0) {
        passCheck(asked, status->messageClient);
    } else {
        failCheck(asked, status ? status->messageClient : "");
    }
}

void TalentEditDataProfilePresenter::userChecked(const std::string& asked,
                                                 ApiOutcome<PhoneNumberEntity> outcome) {
    if (const auto* answer = outcome.model()) {
        passCheck(asked, answer->status.messageClient);
    } else {
        failCheck(asked, outcome.failure()->message);
    }
}

void TalentEditDataProfilePresenter::passCheck(const std::string& asked, const std::string& message) {
    if (state_.pendingCheck != asked) {
        return;
    }
    state_.pendingCheck.reset();
    if (auto* page = view.get()) {
        page->showCheckSuccess(message);
    }
}

void TalentEditDataProfilePresenter::failCheck(const std::string& asked, const std::string& message) {
    if (state_.pendingCheck != asked) {
        return;
    }
    state_.pendingCheck.reset();
    if (auto* page = view.get()) {
        page->showFailure(message);
    }
}

} // namespace orvo
