#pragma once

#include "Classes/UI/Account/ProfileField/Nickname/NicknameProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileTextPresenter.hpp"

#include <string>

namespace orvo {

class NicknameRouter;

// Keeps the nickname on screen and saves it: a lone space is refused (the field empties); Save is
// enabled from four characters.
class NicknamePresenter : public ProfileTextPresenter<NicknameInteractorInputProtocol, NicknameRouter> {
public:
    static constexpr std::size_t kShortestNickname = 4;

    // The text holds four characters or more (a character is a code point).
    bool longEnough() const;

protected:
    void send(NicknameInteractorInputProtocol& interactor, const std::string& value) override;
    bool keeps(const std::string& typed) const override { return typed != " "; }
};

} // namespace orvo
