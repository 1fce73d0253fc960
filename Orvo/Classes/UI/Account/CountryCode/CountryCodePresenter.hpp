#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeProtocols.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeState.hpp"
#include "Core/Network/Models/NameListEntity.hpp"

#include <optional>

namespace orvo {

class CountryCodeRouter;

// Asks for the list when the picker has loaded and hands it over; closes the picker after a choice.
class CountryCodePresenter
    : public ModulePresenter<CountryCodeViewProtocol, CountryCodeInteractorInputProtocol, CountryCodeRouter>,
      public CountryCodeInteractorOutputProtocol {
public:
    const CountryCodeState& state() const { return state_; }

    // The module's list record; nothing fills it.
    std::optional<CountryCodeEntity> entity;

    void loadCountryCode();
    void popViewController();

    void countryCodeAnswered(ApiOutcome<CountryCodeModel> outcome) override;

private:
    CountryCodeState state_;
};

} // namespace orvo
