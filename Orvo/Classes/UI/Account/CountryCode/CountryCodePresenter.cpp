#include "Classes/UI/Account/CountryCode/CountryCodePresenter.hpp"

#include "Classes/UI/Account/CountryCode/CountryCodeRouter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <cstdio>

namespace orvo {

void CountryCodePresenter::loadCountryCode() {
    state_.countries = LoadState<CountryCodeModel>::loading();
    if (auto* picker = view.get()) {
        picker->showLoading(true);
    }
    interactor->getCountryCode();
}

void CountryCodePresenter::popViewController() {
    router->popViewController();
}

void CountryCodePresenter::countryCodeAnswered(ApiOutcome<CountryCodeModel> outcome) {
    state_.countries = loadStateOf(outcome);
    if (const auto* failure = outcome.failure(); failure && failure->kind != ApiFailure::Kind::decode) {
        std::printf("CountryCode: %s\n", failure->message.c_str());
    }
    // On a failure the overlay comes down so the back button works again; the list stays empty.
    if (auto* picker = view.get()) {
        picker->showLoading(false);
        if (const auto* model = outcome.model()) {
            picker->showCountryCode(*model);
        }
    }
}

} // namespace orvo
