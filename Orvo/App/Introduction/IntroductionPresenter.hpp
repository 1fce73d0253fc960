#pragma once

#include "App/Introduction/IntroductionApi.hpp"
#include "App/Introduction/IntroductionView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// Fetches the introduction's pages for the app's version and hands them to the view. Every failure
// (no answer, an answer that does not decode, a non-zero status) goes to showFailure; nothing is
// retried.
class IntroductionPresenter : public BasePresenter<IntroductionView> {
public:
    using BasePresenter::BasePresenter;

    void getIntro(const std::string& code);
    void introAnswered(ApiOutcome<IntroductionModel> outcome);

    NetworkManager<IntroductionApi> provider{kInternalError, true};
};

} // namespace orvo
