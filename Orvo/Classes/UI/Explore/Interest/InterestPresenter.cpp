#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Core/Network/Models/RegisterModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "platform/uikit/Object.hpp"

namespace orvo {

void InterestPresenter::getGenre() {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(InterestApi::genre{},
                     [weak = platform::WeakRef<InterestView>(view())](const kits::http::Result& result) {
                         auto* page = weak.get();
                         if (!page) {
                             return;
                         }
                         ApiOutcome<InterestModel> outcome = readAnswer<InterestModel>(result);
                         if (const ApiFailure* failure = outcome.failure()) {
                             page->showFailure(failure->message);
                         } else {
                             page->showGenre(*outcome.model());
                         }
                         if (auto* still = weak.get()) {
                             still->finishLoading();
                         }
                     });
}

void InterestPresenter::registerEmail(const std::string& emailPhone, const std::string& password,
                                      const std::string& username, const std::vector<std::int64_t>& interest,
                                      const std::vector<std::string>& interestNames) {
    provider.request(
        InterestApi::registerEmail{emailPhone, password, username, interest, currentDeviceId(), "ios"},
        [weak = platform::WeakRef<InterestView>(view()), emailPhone,
         interestNames](const kits::http::Result& result) {
            ApiOutcome<RegisterModel> outcome = readAnswer<RegisterModel>(result);
            const RegisterModel* answer = outcome.model();
            if (answer != nullptr) {
                if (answer->data) {
                    Defaults::set(DefaultsKeys::token, answer->data->accessToken);
                } else {
                    Defaults::remove(DefaultsKeys::token);
                }
            }
            if (const ApiFailure* failure = outcome.failure()) {
                if (auto* page = weak.get()) {
                    page->showFailure(failure->message);
                }
            } else {
                if (auto* page = weak.get()) {
                    page->registerSuccess();
                }
                // The account exists whether or not the screen is still there to say so.
                const std::int64_t userId = answer->data ? answer->data->userId : 0;
                AnalyticManager::shared().logRegistrationInitiation(emailPhone, interestNames,
                                                                    std::to_string(userId));
            }
            if (auto* still = weak.get()) {
                still->finishLoading();
            }
        });
}

} // namespace orvo
