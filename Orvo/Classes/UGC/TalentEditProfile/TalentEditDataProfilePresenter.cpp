#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"

#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"

namespace orvo {

void TalentEditDataProfilePresenter::saveProfileData(const std::string& value,
                                                     TalentEditProfileNavigationType navType) {
    if (auto* page = view.get()) {
        page->showSaveLoading(true);
    }
    if (interactor) {
        interactor->editUserProfile(value, navType);
    }
}

void TalentEditDataProfilePresenter::checkEmail(const std::string& text) {
    pendingCheck_ = text;
    if (auto* page = view.get()) {
        page->showCheckLoading(true);
    }
    if (interactor) {
        interactor->checkEmailPhone(text);
    }
}

void TalentEditDataProfilePresenter::checkPhone(const std::string& username) {
    pendingCheck_ = username;
    if (auto* page = view.get()) {
        page->showCheckLoading(true);
    }
    if (interactor) {
        interactor->checkUserExist(username);
    }
}

void TalentEditDataProfilePresenter::forgetPendingCheck() {
    pendingCheck_.reset();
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

void TalentEditDataProfilePresenter::didEditUserProfile(const std::string& message) {
    if (auto* page = view.get()) {
        page->showSaveLoading(false);
        page->showSaveSuccess(message);
    }
}

void TalentEditDataProfilePresenter::didFailEditUserProfile(const std::string& message) {
    if (auto* page = view.get()) {
        page->showSaveLoading(false);
        page->showFailure(message);
    }
}

void TalentEditDataProfilePresenter::didPassCheck(const std::string& asked, const std::string& message) {
    if (pendingCheck_ != asked) {
        return;
    }
    pendingCheck_.reset();
    if (auto* page = view.get()) {
        page->showCheckSuccess(message);
    }
}

void TalentEditDataProfilePresenter::didFailCheck(const std::string& asked, const std::string& message) {
    if (pendingCheck_ != asked) {
        return;
    }
    pendingCheck_.reset();
    if (auto* page = view.get()) {
        page->showFailure(message);
    }
}

} // namespace orvo
