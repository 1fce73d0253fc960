/*
 * Drives the country picker: it requests the list, turns the answer into sections, and keeps the
 * search and its matches in state_. The view reads that state when it redraws, so each method
 * changes the state first and tells the view afterwards. Choosing a row passes the country's code
 * and calling code to the opener and then closes the picker through the router.
 */
#include "Classes/UI/Account/CountryCode/CountryCodePresenter.hpp"

#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeRouter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "platform/foundation/Characters.hpp"

#include <algorithm>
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

void CountryCodePresenter::searchTapped() {
    state_.searchOpen = !state_.searchOpen;
    // Closing drops the filter before the redraw below, so the table goes back to the sections.
    // Opening needs no redraw, as the rows stay the same until a text is entered.
    if (!state_.searchOpen) {
        state_.searching = false;
        state_.searchResults.clear();
    }
    if (auto* picker = view.get()) {
        picker->showSearchOpen(state_.searchOpen);
    }
    if (!state_.searchOpen) {
        redraw();
    }
}

void CountryCodePresenter::filter(const std::string& text) {
    state_.searching = !text.empty();
    // The matches are appended below, so the old ones must go first. Before a list has come, a
    // non-empty text leaves a search without rows.
    state_.searchResults.clear();
    if (const auto* model = state_.countries ? state_.countries->value() : nullptr) {
        std::copy_if(model->data.begin(), model->data.end(), std::back_inserter(state_.searchResults),
                     [&text](const DataCountryCode& country) {
                         return platform::rangeIgnoringCase(country.name, text).has_value();
                     });
    }
    redraw();
}

void CountryCodePresenter::countryChosen(int section, int row) {
    const auto* country = state_.country(section, row);
    // A row outside the current list gives no country, and the picker stays open.
    if (country == nullptr) {
        return;
    }
    if (auto* opener = state_.opened.opener.get()) {
        opener->didSelectCode(country->code, country->phoneCode);
    }
    if (router) {
        router->popViewController();
    }
}

void CountryCodePresenter::countryCodeAnswered(ApiOutcome<CountryCodeModel> outcome) {
    state_.countries = loadStateOf(outcome);
    if (const auto* failure = outcome.failure(); failure && failure->kind != ApiFailure::Kind::decode) {
        std::printf("CountryCode: %s\n", failure->message.c_str());
    }
    const auto* model = outcome.model();
    // An empty list leaves the sections and the recorded country as they were.
    if (model != nullptr && !model->data.empty()) {
        buildSections(*model);
        rememberUserCountry(*model);
    }
    // On a failure the overlay comes down so the back button works again; the list stays empty.
    if (auto* picker = view.get()) {
        picker->showLoading(false);
        if (model != nullptr) {
            picker->showCountryCode(*model);
        }
    }
}

void CountryCodePresenter::buildSections(const CountryCodeModel& model) {
    state_.sections.clear();
    // The map sorts its keys while each section keeps the list's order: Brazil, Austria, Albania
    // become "A" with Austria, Albania and "B" with Brazil. The titles are copied from the keys
    // because the state looks rows up by title.
    for (const auto& country : model.data) {
        state_.sections[platform::characterPrefix(country.name, 1)].push_back(country);
    }
    state_.sectionTitles.clear();
    for (const auto& entry : state_.sections) {
        state_.sectionTitles.push_back(entry.first);
    }
}

void CountryCodePresenter::rememberUserCountry(const CountryCodeModel& model) {
    std::string userCode = "62";
    if (const auto profile = ProfileStore::read(); profile && profile->data && profile->data->phoneCode) {
        userCode = *profile->data->phoneCode;
    }
    // The search runs from the end, so of two countries sharing "+1" the later one is taken. With
    // the default "62", an entry "+62" matches once its plus is removed. Without a match the
    // earlier record stays.
    const auto found = std::find_if(model.data.rbegin(), model.data.rend(), [&userCode](const auto& country) {
        return AccountInput::withoutPlus(country.phoneCode) == userCode;
    });
    if (found != model.data.rend()) {
        state_.userCountry = found->code;
        Defaults::set(DefaultsKeys::countryCodeUser, found->code);
    }
}

void CountryCodePresenter::redraw() {
    if (auto* picker = view.get()) {
        picker->reloadCountries();
    }
}

} // namespace orvo
