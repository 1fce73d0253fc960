#pragma once

#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Classes/UI/More/MoreState.hpp"
#include "Classes/UI/More/MoreView.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/MoreWatchApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The account menu: who is signed in, the continue-watching strip, the sign-out and the news token
// that follows it (MoreState). Every request starts and ends the page's loading; answers after the
// page has gone are dropped (what they store is stored all the same).
class MorePresenter : public BasePresenter<MoreView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<MoreWatchApi> providerWatch;
    NetworkManager<ApiConstant> loginProvider;

    const MoreState& state() const { return state_; }

    // The menu appears: the stored profile says who is signed in; a signed-in user's strip asks for
    // its first page, a visitor's goes. Then the menu is drawn.
    void appeared();
    // "Log out" in the profile menu.
    void logoutTapped();

    // Asks the news service for the news token of `hostToken`; a decoded answer stores its token
    // (empty when it has none) under "tokenNews" and reports it. Failures report nothing.
    void postTokenNews(const std::string& hostToken);
    // Signs out through the session service's account-tab path: every credential and the user's
    // records go, whatever the answer; the reply's visitor token (else a fetched one) becomes
    // "token". Then the strip and the user go, successLogout, and the news token of the new token.
    void logout();
    // One page of the continue-watching list. Code 0 replaces "watch" and the strip; code 1 takes
    // the strip away; other failures reach showFailure and keep it.
    void getListWatch(std::int64_t page, std::int64_t length);

    void newsTokenAnswered(ApiOutcome<TrendingModel> outcome);
    void listWatchAnswered(ApiOutcome<ContinueWatchModel> outcome);
    void signedOut();
    void signOutRefused(const std::string& message);

protected:
    // Send the strip's page and the news-token request; the answers come back to
    // listWatchAnswered and newsTokenAnswered.
    virtual void requestStrip(MoreWatchApi target);
    virtual void requestNewsToken(ApiConstant target);

private:
    void startLoading();
    void finishLoading();
    void drawMenu();

    MoreState state_;
};

} // namespace orvo
