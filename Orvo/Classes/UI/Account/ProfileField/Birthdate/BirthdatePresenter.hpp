#pragma once

#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateInteractor.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"
#include "Core/Network/Models/NameListEntity.hpp"

#include <optional>

namespace orvo {

class BirthdateViewController;
class BirthdateRouter;

// Saves the date the screen hands it and reports the answer back.
class BirthdatePresenter
    : public ProfileFieldPresenter<BirthdateViewController, BirthdateInteractor, BirthdateRouter> {
public:
    // The module's record; nothing fills it.
    std::optional<BirthdateEntity> entity;

    void saveBirthdate(platform::Date date);
};

} // namespace orvo
