#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"

#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"

namespace orvo {

void NicknamePresenter::saveNickname(const std::string& nickname) {
    startSaving(
        [&nickname](NicknameInteractorInputProtocol& interactor) { interactor.updateNickname(nickname); });
}

} // namespace orvo
