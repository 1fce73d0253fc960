#pragma once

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

// The requests of the account menu: the continue-watching list, the sign-out and the news token.
// Every operation starts and ends the view's loading; answers after the view has gone are dropped
// (what they store is stored all the same).
class MorePresenter : public BasePresenter<MoreView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<MoreWatchApi> providerWatch;
    NetworkManager<ApiConstant> loginProvider;

    // Asks the news service for the news token of `hostToken`; a decoded answer stores its token
    // (empty when it has none) under "tokenNews" and reports it. Failures report nothing.
    void postTokenNews(const std::string& hostToken);
    // Signs out through the session service's account-tab path: every credential and the user's
    // records go, whatever the answer; the reply's visitor token (else a fetched one) becomes
    // "token". Then successLogout.
    void logout();
    // One page of the continue-watching list. Code 0 replaces "watch" and reports the page; code 1
    // reports the end; other failures reach showFailure and store nothing.
    void getListWatch(std::int64_t page, std::int64_t length);

    void newsTokenAnswered(ApiOutcome<TrendingModel> outcome);
    void listWatchAnswered(ApiOutcome<ContinueWatchModel> outcome);
};

} // namespace orvo
