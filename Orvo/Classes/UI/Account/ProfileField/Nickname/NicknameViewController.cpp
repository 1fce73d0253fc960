#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"

namespace orvo {

NicknameViewController::NicknameViewController() : platform::UIViewController("NicknameViewController") {
    registerTitledScreenNib(nibName(), "Nickname");
}

} // namespace orvo
