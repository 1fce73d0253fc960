#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>

namespace orvo {

class CountryCodeInteractorOutputProtocol;

// What the picker shows of the module's answers. The presenter holds the picker weakly.
class CountryCodeViewProtocol : public virtual platform::Object {
public:
    virtual ~CountryCodeViewProtocol() = default;
    // The busy overlay, on the next turn of the main queue.
    virtual void showLoading(bool show) = 0;
    // A list has come: the presenter's state holds its sections.
    virtual void showCountryCode(const CountryCodeModel& model) = 0;
    // The search field opened (with the keyboard) or closed (emptied).
    virtual void showSearchOpen(bool open) = 0;
    // The rows to show changed.
    virtual void reloadCountries() = 0;
};

class CountryCodeInteractorInputProtocol {
public:
    virtual ~CountryCodeInteractorInputProtocol() = default;
    std::weak_ptr<CountryCodeInteractorOutputProtocol> output;
    // GET v1 /country_code.
    virtual void getCountryCode() = 0;
};

class CountryCodeInteractorOutputProtocol {
public:
    virtual ~CountryCodeInteractorOutputProtocol() = default;
    // A decoded list, whatever its status code; or a transport failure or an answer that does not
    // decode, which shows nothing.
    virtual void countryCodeAnswered(ApiOutcome<CountryCodeModel> outcome) = 0;
};

} // namespace orvo
