#pragma once

#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateChoice.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"

#include <optional>

namespace orvo {

class BirthdateRouter;

// Keeps the date the editor saves and saves it when asked, reporting the answer back.
class BirthdatePresenter : public ProfileFieldPresenter<BirthdateInteractorInputProtocol, BirthdateRouter> {
public:
    const BirthdateChoice& choice() const { return choice_; }

    // The profile's birth date as the editor opens, if it has one: Save sends it until a pick.
    void storedDateRead(std::optional<platform::Date> stored);
    void datePicked(platform::Date date);
    // Save: the date chosen so far.
    void saveTapped();
    void saveBirthdate(platform::Date date);

private:
    BirthdateChoice choice_;
};

} // namespace orvo
