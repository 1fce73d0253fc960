#pragma once

#include "Classes/UI/Trending/BaseWebView.hpp"
#include "Classes/UI/Trending/TrendingWebViewState.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// Fetches a news token for the news pages.
class TrendingWebViewPresenter : public BasePresenter<BaseWebView> {
public:
    explicit TrendingWebViewPresenter(BaseWebView* view) : BasePresenter(view) {}

    NetworkManager<ApiConstant> provider{kInternalError, true};

    // POST the news service's "/token" with `hostToken`; a decoded answer hands its news token to
    // the view, an undecodable one "Internal Error" to its failure hook; the view's loading ends
    // last in every case.
    void postTokenNews(const std::string& hostToken);
    void tokenNewsAnswered(ApiOutcome<TrendingModel> outcome);

    const TrendingWebViewState& state() const { return state_; }

private:
    TrendingWebViewState state_;
};

} // namespace orvo
