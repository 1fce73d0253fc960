/*
 * Answers the table's questions about sections, rows and titles from the picker's state. While a
 * search applies, the section number is ignored and the matches form one list; otherwise a section
 * number leads to a title, and the title to its countries.
 */
#include "Classes/UI/Account/CountryCode/CountryCodeState.hpp"

namespace orvo {

namespace {

// Gives null for an index outside the list. The pointer refers into the list itself, so it is good
// just until that list changes.
template <class List> const typename List::value_type* at(const List& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

} // namespace

int CountryCodeState::numberOfSections() const {
    return searching ? 1 : static_cast<int>(sectionTitles.size());
}

int CountryCodeState::numberOfRows(int section) const {
    if (searching) {
        return static_cast<int>(searchResults.size());
    }
    const auto* title = at(sectionTitles, section);
    const auto rows = title ? sections.find(*title) : sections.end();
    return rows == sections.end() ? 0 : static_cast<int>(rows->second.size());
}

const DataCountryCode* CountryCodeState::country(int section, int row) const {
    if (searching) {
        return at(searchResults, row);
    }
    // With titles "A" and "B", section 1 and row 0 give the first country under "B"; section 2 has
    // no title, so the lookup is skipped and the result is null.
    const auto* title = at(sectionTitles, section);
    const auto rows = title ? sections.find(*title) : sections.end();
    return rows == sections.end() ? nullptr : at(rows->second, row);
}

std::optional<std::string> CountryCodeState::sectionTitle(int section) const {
    if (searching) {
        return std::string();
    }
    const auto* title = at(sectionTitles, section);
    return title ? std::optional<std::string>(*title) : std::nullopt;
}

std::vector<std::string> CountryCodeState::sectionIndexTitles() const {
    return searching ? std::vector<std::string>{""} : sectionTitles;
}

} // namespace orvo
