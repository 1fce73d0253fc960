#pragma once

#include "Classes/UI/Account/ProfileField/Gender/GenderProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"
#include "Core/Network/Models/NameListEntity.hpp"

#include <optional>
#include <string>

namespace orvo {

class GenderRouter;

// Saves the value the screen hands it and reports the answer back.
class GenderPresenter : public ProfileFieldPresenter<GenderInteractorInputProtocol, GenderRouter> {
public:
    // The module's record; nothing fills it.
    std::optional<GenderEntity> entity;

    void saveGender(const std::string& gender);
};

} // namespace orvo
