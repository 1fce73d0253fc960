/*
 * Stands between the picker's view and its requests and keeps the state of both the requests and
 * the selection. A call from the view marks a request as loading, turns the loading display on and
 * goes to the interactor. The answer comes back through an `Answered` override that records it,
 * then through the base version to a callback that turns loading off and informs the view.
 */
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"

#include "Classes/UI/Account/InterestNew/InterestNewRouter.hpp"
#include "Classes/UI/Account/NewsTokenState.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace orvo {

// Returns the view so that callers can end loading and test for a missing view in one step; null
// means there is nobody to tell.
InterestNewViewProtocol* InterestNewPresenter::loadingOff() {
    auto* picker = view.get();
    if (picker != nullptr) {
        picker->displayLoading(false);
    }
    return picker;
}

void InterestNewPresenter::loadGenres() {
    state_.genres = LoadState<InterestNewEntity>::loading();
    if (auto* picker = view.get()) {
        picker->displayLoading(true);
    }
    interactor->getGenre();
}

void InterestNewPresenter::save(const std::vector<std::int64_t>& ids) {
    state_.save = LoadState<InterestNewEntity>::loading();
    if (auto* picker = view.get()) {
        picker->displayLoading(true);
    }
    interactor->saveInterest(ids);
}

// Sends the token first and the profile request straight after, without waiting for the first
// answer. Both are marked as loading before either is sent.
void InterestNewPresenter::refreshSession(const std::string& hostToken) {
    state_.newsToken = LoadState<std::string>::loading();
    state_.profile = LoadState<ProfileModel>::loading();
    interactor->postTokenNews(hostToken);
    if (auto* picker = view.get()) {
        picker->displayLoading(true);
    }
    interactor->getUserProfile();
}

// Fills the list and selection from the caller's values without sending a request; the load states
// stay untouched.
void InterestNewPresenter::open(InterestNewInput input) {
    state_.interests = std::move(input.interests);
    state_.chosen = std::move(input.chosen);
    state_.fromEditProfile = input.fromEditProfile;
}

InterestNewPresenter::Choice InterestNewPresenter::toggle(std::int64_t id) {
    auto& chosen = state_.chosen;
    // Removal is tried before the limit is checked, so a full selection can still be reduced. At
    // the limit a new id is turned down and the selection stays unchanged.
    if (auto found = std::find(chosen.begin(), chosen.end(), id); found != chosen.end()) {
        chosen.erase(found);
        return Choice::unchosen;
    }
    if (chosen.size() >= kMaxSelectedInterest) {
        return Choice::overLimit;
    }
    chosen.push_back(id);
    return Choice::chosen;
}

void InterestNewPresenter::genreLoaded(InterestNewEntity entity) {
    // An answer without data becomes an empty list. The data is copied, not moved, because the
    // view is given the whole entity next.
    state_.interests = entity.data.value_or(std::vector<InterestData>{});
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

void InterestNewPresenter::genreAnswered(ApiOutcome<InterestNewEntity> outcome) {
    // Recorded first because the base version moves the model out of the outcome; the same order
    // holds in the overrides below.
    state_.genres = loadStateOf(outcome);
    InterestNewInteractorOutputProtocol::genreAnswered(std::move(outcome));
}

void InterestNewPresenter::interestAnswered(ApiOutcome<InterestNewEntity> outcome) {
    state_.save = loadStateOf(outcome);
    InterestNewInteractorOutputProtocol::interestAnswered(std::move(outcome));
}

void InterestNewPresenter::profileAnswered(ApiOutcome<ProfileModel> outcome) {
    const ProfileModel* profile = outcome.model();
    // An answer can arrive intact and still be a refusal: for a status other than 0 the service's
    // client message goes into the state, though the view is not shown it. With no model or status
    // 0 there is no refusal text.
    state_.profile = answerState(outcome, profile && profile->status.code != 0
                                              ? std::optional<std::string>(profile->status.messageClient)
                                              : std::nullopt);
    InterestNewInteractorOutputProtocol::profileAnswered(std::move(outcome));
}

void InterestNewPresenter::newsTokenAnswered(ApiOutcome<TrendingModel> outcome) {
    state_.newsToken = newsTokenState(outcome);
    InterestNewInteractorOutputProtocol::newsTokenAnswered(std::move(outcome));
}

} // namespace orvo
