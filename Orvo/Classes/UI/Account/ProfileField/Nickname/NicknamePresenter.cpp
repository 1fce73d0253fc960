/*
 * Supplies the nickname's own rules to the shared text presenter: the minimum length, counted in
 * characters and not bytes, and the interactor call that saves.
 */
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"

#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"
#include "platform/foundation/Characters.hpp"

namespace orvo {

bool NicknamePresenter::longEnough() const {
    return platform::characterCount(text().value) >= kShortestNickname;
}

void NicknamePresenter::send(NicknameInteractorInputProtocol& interactor, const std::string& value) {
    interactor.updateNickname(value);
}

} // namespace orvo
