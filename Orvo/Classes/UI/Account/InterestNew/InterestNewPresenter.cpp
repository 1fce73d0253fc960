#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"

#include "Classes/UI/Account/InterestNew/InterestNewRouter.hpp"

namespace orvo {

InterestNewViewProtocol* InterestNewPresenter::loadingOff() {
    auto* picker = view.get();
    if (picker != nullptr) {
        picker->displayLoading(false);
    }
    return picker;
}

void InterestNewPresenter::loadGenres() {
    if (auto* picker = view.get()) {
        picker->displayLoading(true);
    }
    interactor->getGenre();
}

void InterestNewPresenter::save(const std::vector<std::int64_t>& ids) {
    if (auto* picker = view.get()) {
        picker->displayLoading(true);
    }
    interactor->saveInterest(ids);
}

void InterestNewPresenter::refreshSession(const std::string& hostToken) {
    interactor->postTokenNews(hostToken);
    if (auto* picker = view.get()) {
        picker->displayLoading(true);
    }
    interactor->getUserProfile();
}

void InterestNewPresenter::genreLoaded(InterestNewEntity entity) {
    if (auto* picker = loadingOff()) {
        picker->showInterestList(entity);
    }
}

void InterestNewPresenter::interestSaved(InterestNewEntity entity) {
    if (auto* picker = loadingOff()) {
        picker->interestSaved(entity);
    }
}

void InterestNewPresenter::profileLoaded() {
    if (auto* picker = loadingOff()) {
        picker->profileUpdated();
    }
}

void InterestNewPresenter::profileRefused() {
    loadingOff();
}

void InterestNewPresenter::newsTokenLoaded() {
    loadingOff();
}

void InterestNewPresenter::requestFailed(const std::string& message) {
    if (auto* picker = loadingOff()) {
        picker->displayError(message);
    }
}

} // namespace orvo
