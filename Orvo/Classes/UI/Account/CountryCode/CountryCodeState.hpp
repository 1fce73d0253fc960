#pragma once

#include "Classes/UI/Account/CountryCode/DidSelectCodeDelegate.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the picker is opened with: the screen the choice goes to, held weakly (the opener outlives
// the picker on the stack).
struct CountryCodeInput {
    platform::WeakRef<DidSelectCodeDelegate> opener;
};

// What the picker shows: its country list (none until asked; on its way, the decoded list
// whatever its status code, or the failure's text), the list in sections by the first character
// of a name, and the name search.
struct CountryCodeState {
    CountryCodeInput opened;
    std::optional<LoadState<CountryCodeModel>> countries;
    // The section titles in byte order of UTF-8, which is code-point order ("Å" after "Z", lower
    // case after upper case), and each section's countries in the list's order.
    std::vector<std::string> sectionTitles;
    std::map<std::string, std::vector<DataCountryCode>> sections;
    // The search field is open (the search button shows the close picture).
    bool searchOpen = false;
    // A non-empty name filter applies: one section of the matches, and one empty index title.
    bool searching = false;
    std::vector<DataCountryCode> searchResults;
    // The country of the user's calling code, recorded under "countryCodeUser": the last in the
    // list whose calling code without "+" is the stored profile's ("62" without one); none until a
    // list holds one.
    std::optional<std::string> userCountry;

    int numberOfSections() const;
    int numberOfRows(int section) const;
    // The country a row shows; none for a row the list does not have.
    const DataCountryCode* country(int section, int row) const;
    // A section's title: empty while searching; none for a section the list does not have.
    std::optional<std::string> sectionTitle(int section) const;
    std::vector<std::string> sectionIndexTitles() const;
};

} // namespace orvo
