#pragma once

#include "Classes/UI/Account/ProfileField/Gender/GenderChoice.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvo {

class GenderRouter;

// Keeps the wheel's row, tells the page the text of a row, and saves the gender the page shows.
class GenderPresenter : public ProfileFieldPresenter<GenderInteractorInputProtocol, GenderRouter> {
public:
    // The wheel's rows: "Male", "Female".
    static const std::vector<std::string>& genders();

    const GenderChoice& choice() const { return choice_; }

    // The profile's gender as the editor opens: the text the field shows ("female" -> "Female",
    // none -> ""); the wheel starts on its row when it is one of the wheel's.
    std::string storedGenderRead(const std::optional<std::string>& stored);
    void rowPicked(int row);
    // A row's text; none for a row the wheel does not have.
    static std::optional<std::string> rowTitle(int row);
    // Save with the text the field shows: sent in lower case; an empty field sends nothing.
    void saveTapped(const std::string& shown);
    void saveGender(const std::string& gender);

private:
    GenderChoice choice_;
};

} // namespace orvo
