#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeProtocols.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeState.hpp"

#include <string>

namespace orvo {

class CountryCodeRouter;

// Asks for the list when the picker has loaded, keeps it in sections, records the country of the
// user's calling code, filters the list by name, and hands a choice to the opening screen before
// the picker closes.
class CountryCodePresenter
    : public ModulePresenter<CountryCodeViewProtocol, CountryCodeInteractorInputProtocol, CountryCodeRouter>,
      public CountryCodeInteractorOutputProtocol {
public:
    const CountryCodeState& state() const { return state_; }

    // The screen the choice goes to; called by the factory.
    void open(CountryCodeInput input) { state_.opened = std::move(input); }

    void loadCountryCode();
    void popViewController();
    // The search button: opens the search field, or closes it and shows the whole list again.
    void searchTapped();
    // The name filter (the page runs it once typing stops): the countries whose name holds the
    // text, ignoring case; an empty text shows the whole list.
    void filter(const std::string& text);
    // A row tapped: its country goes to the opener and the picker closes.
    void countryChosen(int section, int row);

    void countryCodeAnswered(ApiOutcome<CountryCodeModel> outcome) override;

private:
    void buildSections(const CountryCodeModel& model);
    void rememberUserCountry(const CountryCodeModel& model);
    void redraw();

    CountryCodeState state_;
};

} // namespace orvo
