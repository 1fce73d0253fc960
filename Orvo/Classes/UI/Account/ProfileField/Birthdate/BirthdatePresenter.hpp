#pragma once

#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"
#include "Core/Network/Models/NameListEntity.hpp"

#include <optional>

namespace orvo {

class BirthdateRouter;

// Saves the date the screen hands it and reports the answer back.
class BirthdatePresenter : public ProfileFieldPresenter<BirthdateInteractorInputProtocol, BirthdateRouter> {
public:
    // The module's record; nothing fills it.
    std::optional<BirthdateEntity> entity;

    void saveBirthdate(platform::Date date);
};

} // namespace orvo
