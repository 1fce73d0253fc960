#pragma once

#include "Classes/UI/Account/ProfileField/FullName/FullNameProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"

#include <string>

namespace orvo {

class FullNameRouter;

// Saves the value the screen hands it and reports the answer back.
class FullNamePresenter : public ProfileFieldPresenter<FullNameInteractorInputProtocol, FullNameRouter> {
public:
    void saveFullName(const std::string& fullname);
};

} // namespace orvo
