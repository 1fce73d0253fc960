#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/RegisterModel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"
#include "platform/uikit/Object.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// An accepted registration is logged with the new account's user id.
void logRegistration(const ApiOutcome<RegisterModel>& outcome, const std::string& emailPhone,
                     const std::vector<std::string>& interestNames) {
    if (const std::optional<std::int64_t> userId = registeredUserId(outcome)) {
        AnalyticManager::shared().logRegistrationInitiation(emailPhone, interestNames,
                                                            std::to_string(*userId));
    }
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
    // The token is stored and the new account logged whether or not the screen is still there.
    // While the presenter is there, it logs the account after its view has heard the answer.
    const platform::WeakRef<InterestPresenter> presenter(this);
    const auto storeAndLogUnheard = [presenter, emailPhone,
                                     interestNames](const ApiOutcome<RegisterModel>& outcome) {
        storeToken(outcome);
        if (presenter.get() == nullptr) {
            logRegistration(outcome, emailPhone, interestNames);
        }
    };
    provider.request(
        InterestApi::registerEmail{emailPhone, password, username, interest, currentDeviceId(), "ios"},
        deliverAfter<RegisterModel>(storeAndLogUnheard, presenter, &InterestPresenter::registrationAnswered,
                                    emailPhone, interestNames));
}

void InterestPresenter::registrationAnswered(const std::string& emailPhone,
                                             const std::vector<std::string>& interestNames,
                                             ApiOutcome<RegisterModel> outcome) {
    showAnswer(*this, outcome, [](InterestView& page, const RegisterModel&) { page.registerSuccess(); });
    // Drawing may have closed the screen with its presenter: only the answer is read from here on.
    logRegistration(outcome, emailPhone, interestNames);
}

} // namespace orvo
