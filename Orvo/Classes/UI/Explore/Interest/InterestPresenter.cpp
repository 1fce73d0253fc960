#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/RegisterModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"
#include "platform/uikit/Object.hpp"

#include <optional>
#include <utility>

namespace orvo {

namespace {

// A decoded answer replaces the stored token with its own, or removes it when it has none.
void storeToken(const ApiOutcome<RegisterModel>& outcome) {
    const RegisterModel* answer = outcome.model();
    if (answer == nullptr) {
        return;
    }
    if (answer->data) {
        Defaults::set(DefaultsKeys::token, answer->data->accessToken);
    } else {
        Defaults::remove(DefaultsKeys::token);
    }
}

// The new account's user id (0 when the answer names none), when the registration succeeded.
std::optional<std::int64_t> registeredUserId(const ApiOutcome<RegisterModel>& outcome) {
    const RegisterModel* answer = outcome.model();
    if (answer == nullptr) {
        return std::nullopt;
    }
    return answer->data ? answer->data->userId : 0;
}

} // namespace

void InterestPresenter::getGenre() {
    state_.genres = LoadState<InterestModel>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(InterestApi::genre{}, deliver<InterestModel>(platform::WeakRef<InterestPresenter>(this),
                                                                  &InterestPresenter::genreAnswered));
}

void InterestPresenter::genreAnswered(ApiOutcome<InterestModel> outcome) {
    state_.genres = loadStateOf(outcome);
    showAnswer(*this, outcome, &InterestView::showGenre);
}

void InterestPresenter::registerEmail(const std::string& emailPhone, const std::string& password,
                                      const std::string& username, const std::vector<std::int64_t>& interest,
                                      const std::vector<std::string>& interestNames) {
    // The token is stored and the new account logged whether or not the screen is still there, so
    // this answer is read before the presenter is looked for.
    provider.request(
        InterestApi::registerEmail{emailPhone, password, username, interest, currentDeviceId(), "ios"},
        [presenter = platform::WeakRef<InterestPresenter>(this), emailPhone,
         interestNames](const kits::http::Result& result) {
            ApiOutcome<RegisterModel> outcome = readAnswer<RegisterModel>(result);
            storeToken(outcome);
            const std::optional<std::int64_t> userId = registeredUserId(outcome);
            if (auto* self = presenter.get()) {
                self->registrationAnswered(std::move(outcome));
            }
            if (userId) {
                AnalyticManager::shared().logRegistrationInitiation(emailPhone, interestNames,
                                                                    std::to_string(*userId));
            }
        });
}

void InterestPresenter::registrationAnswered(ApiOutcome<RegisterModel> outcome) {
    showAnswer(*this, outcome, [](InterestView& page, const RegisterModel&) { page.registerSuccess(); });
}

} // namespace orvo
