#pragma once

#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <string>

namespace orvo {

// What the account menu's presenter reports besides the loading steps and failures of BaseView;
// the account menu and the continue-watching list are its views.
class MoreView : public virtual BaseView {
public:
    // The sign-out has finished: every credential is gone and the visitor token is stored.
    virtual void successLogout() {}
    // A continue-watching page answered with status code 0; already stored under "watch".
    virtual void successGetListWatch(const ContinueWatchModel& model) { (void)model; }
    // The continue-watching list answered status code 1: nothing (more) to list.
    virtual void failedGetListWatch() {}
    // The news token for the current token; already stored under "tokenNews".
    virtual void successPostTokenNews(const std::string& newsToken) { (void)newsToken; }
};

} // namespace orvo
