#pragma once

#include "Classes/UI/Account/ProfileField/FullName/FullNameProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileTextPresenter.hpp"

#include <string>

namespace orvo {

class FullNameRouter;

// Keeps the full name on screen and saves it; any text of one character or more can be sent.
class FullNamePresenter : public ProfileTextPresenter<FullNameInteractorInputProtocol, FullNameRouter> {
protected:
    void send(FullNameInteractorInputProtocol& interactor, const std::string& value) override;
};

} // namespace orvo
