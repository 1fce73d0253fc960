#include "Classes/UI/Account/InterestNew/InterestNewInteractor.hpp"

#include "App/Session/SessionService.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/ProfileModel.hpp"

#include <functional>
#include <utility>

namespace orvo {

namespace {

using Output = InterestNewInteractorOutputProtocol;

// A failure reaches requestFailed; a decoded answer goes to `decoded` with the output, or null
// when the picker has gone (stores still happen).
template <class Model>
std::function<void(const kits::http::Result&)> handle(std::weak_ptr<Output> output,
                                                      std::function<void(Model&&, Output*)> decoded) {
    return [output = std::move(output), decoded = std::move(decoded)](const kits::http::Result& result) {
        auto outcome = readDecoded<Model>(result);
        const auto receiver = output.lock();
        if (const auto* failure = outcome.failure()) {
            if (receiver) {
                receiver->requestFailed(failure->message);
            }
            return;
        }
        decoded(std::move(*outcome.model()), receiver.get());
    };
}

} // namespace

void InterestNewInteractor::getGenre() {
    provider.request(ApiConstant::genre{},
                     handle<InterestNewEntity>(output, [](InterestNewEntity&& entity, Output* out) {
                         if (out) {
                             out->genreLoaded(std::move(entity));
                         }
                     }));
}

void InterestNewInteractor::saveInterest(const std::vector<std::int64_t>& ids) {
    provider.request(ApiConstant::interest{ids},
                     handle<InterestNewEntity>(output, [](InterestNewEntity&& entity, Output* out) {
                         if (out) {
                             out->interestSaved(std::move(entity));
                         }
                     }));
}

void InterestNewInteractor::getUserProfile() {
    provider.request(ApiConstant::userProfile{},
                     handle<ProfileModel>(output, [](ProfileModel&& profile, Output* out) {
                         if (profile.status.code != 0) {
                             if (out) {
                                 out->profileRefused();
                             }
                             return;
                         }
                         SessionService::storeProfile(profile);
                         if (out) {
                             out->profileLoaded();
                         }
                     }));
}

void InterestNewInteractor::postTokenNews(const std::string& hostToken) {
    provider.request(ApiConstant::tokenNews{hostToken},
                     handle<TrendingModel>(output, [](TrendingModel&& model, Output* out) {
                         SessionService::storeNewsToken(model.data.newsToken.value_or(""));
                         if (out) {
                             out->newsTokenLoaded();
                         }
                     }));
}

} // namespace orvo
