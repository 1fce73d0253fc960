#include "Classes/UI/Account/CountryCode/CountryCodePresenter.hpp"

#include "Classes/UI/Account/CountryCode/CountryCodeRouter.hpp"

namespace orvo {

void CountryCodePresenter::loadCountryCode() {
    if (auto* picker = view.get()) {
        picker->showLoading(true);
    }
    interactor->getCountryCode();
}

void CountryCodePresenter::popViewController() {
    router->popViewController();
}

void CountryCodePresenter::didGetCountryCode(CountryCodeModel model) {
    if (auto* picker = view.get()) {
        picker->showLoading(false);
        picker->showCountryCode(model);
    }
}

void CountryCodePresenter::countryCodeFailed() {
    // The overlay comes down so the back button works again; the list stays empty.
    if (auto* picker = view.get()) {
        picker->showLoading(false);
    }
}

} // namespace orvo
