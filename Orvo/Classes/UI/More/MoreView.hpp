#pragma once

#include "ScreenKit/Base/BaseView.hpp"

#include <string>

namespace orvo {

// What the account menu's presenter tells its page besides the loading steps and failures of
// BaseView; the page draws the menu from the presenter's state.
class MoreView : public virtual BaseView {
public:
    // Who is signed in or the strip changed: the menu is drawn again.
    virtual void drawMenu() {}
    // The sign-out has finished: every credential is gone and the visitor token is stored.
    virtual void successLogout() {}
    // The news token for the current token; already stored under "tokenNews".
    virtual void successPostTokenNews(const std::string& newsToken) { (void)newsToken; }
};

} // namespace orvo
