#pragma once

#include "Classes/UI/Account/ProfileField/FullName/FullNameProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"
#include "Core/Network/Models/NameListEntity.hpp"

#include <optional>
#include <string>

namespace orvo {

class FullNameRouter;

// Saves the value the screen hands it and reports the answer back.
class FullNamePresenter : public ProfileFieldPresenter<FullNameInteractorInputProtocol, FullNameRouter> {
public:
    // The module's record; nothing fills it.
    std::optional<FullNameEntity> entity;

    void saveFullName(const std::string& fullname);
};

} // namespace orvo
