#pragma once

#include "Classes/UI/Account/ProfileField/Nickname/NicknameProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"

#include <string>

namespace orvo {

class NicknameRouter;

// Saves the nickname the screen hands it and reports the answer back.
class NicknamePresenter : public ProfileFieldPresenter<NicknameInteractorInputProtocol, NicknameRouter> {
public:
    void saveNickname(const std::string& nickname);
};

} // namespace orvo
