#pragma once

#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The live quiz screen's views, made when the view loads.
struct LiveQuizOutlets {
    // The quiz video and the back button over it.
    std::shared_ptr<platform::UIView> playerContainerView;
    std::shared_ptr<platform::UIButton> backButton;
    // The question panel: its count, question, countdown and choices, and the large last seconds.
    std::shared_ptr<platform::UIView> questionView;
    std::shared_ptr<platform::UILabel> questionCountLabel;
    std::shared_ptr<platform::UILabel> questionLabel;
    std::shared_ptr<platform::UILabel> timerLabel;
    std::shared_ptr<platform::UILabel> largeTimerLabel;
    std::shared_ptr<platform::UITableView> answerTableView;
    // The panel's overlay: loading, or the error with its retry button.
    std::shared_ptr<platform::UIView> loadingView;
    std::shared_ptr<platform::UIActivityIndicatorView> activityIndicator;
    std::shared_ptr<platform::UIImageView> iconErrorImage;
    std::shared_ptr<platform::UILabel> errorLabel;
    std::shared_ptr<platform::UIButton> retryButton;
};

} // namespace orvo
