#include "Classes/UI/Account/CountryCode/CountryCodeInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

void CountryCodeInteractor::getCountryCode() {
    provider.request(ApiConstant::countryCode{}, [output = output](const kits::http::Result& result) {
        auto outcome = readDecoded<CountryCodeModel>(result);
        if (const auto* failure = outcome.failure(); failure && failure->kind != ApiFailure::Kind::decode) {
            std::printf("CountryCode: %s\n", failure->message.c_str());
        }
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (auto* model = outcome.model()) {
            receiver->didGetCountryCode(std::move(*model));
        } else {
            receiver->countryCodeFailed();
        }
    });
}

} // namespace orvo
