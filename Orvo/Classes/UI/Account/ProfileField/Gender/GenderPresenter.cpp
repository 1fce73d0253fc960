/*
 * Translates between the gender as stored and sent, in lower case, and as shown, with a capital
 * first letter. The opening text comes from the profile and also places the wheel; later picks
 * move the row, and rowTitle gives its text. Save works from the text shown, not from the row.
 */
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

std::string lowercased(std::string text) {
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string capitalisedFirst(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

} // namespace

const std::vector<std::string>& GenderPresenter::genders() {
    static const std::vector<std::string> rows{"Male", "Female"};
    return rows;
}

std::string GenderPresenter::storedGenderRead(const std::optional<std::string>& stored) {
    if (!stored) {
        return "";
    }
    std::string shown = capitalisedFirst(*stored);
    const auto& rows = genders();
    // "female" becomes "Female" and selects row 1; a text that matches no row is still shown, and
    // the row stays as it was.
    if (const auto row = std::find(rows.begin(), rows.end(), shown); row != rows.end()) {
        choice_.selectedRow = static_cast<int>(row - rows.begin());
    }
    return shown;
}

void GenderPresenter::rowPicked(int row) {
    choice_.selectedRow = row;
}

std::optional<std::string> GenderPresenter::rowTitle(int row) {
    const auto& rows = genders();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return std::nullopt;
    }
    return rows[static_cast<std::size_t>(row)];
}

void GenderPresenter::saveTapped(const std::string& shown) {
    if (!shown.empty()) {
        saveGender(lowercased(shown));
    }
}

void GenderPresenter::saveGender(const std::string& gender) {
    startSaving([&gender](GenderInteractorInputProtocol& interactor) { interactor.updateGender(gender); });
}

} // namespace orvo
