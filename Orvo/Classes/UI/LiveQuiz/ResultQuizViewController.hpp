/*
 * Declares a screen that is also the view its own LiveQuizPresenter reports to. The opener sets
 * liveQuizId before the screen appears, as each appearance requests the result with it. Of the
 * LiveQuizView calls only loading and the result have an effect here; failures, sign-in, link and
 * answer reports are ignored.
 */
#pragma once

#include "Classes/UI/LiveQuiz/LiveQuizView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

// A forward declaration is enough for the shared_ptr member; the source file includes the full
// type.
class LiveQuizPresenter;

// The player's score at the end of a live quiz: a winner's layout with fireworks, or a
// consolation for no points. Leaving always returns to the root of the navigation stack.
class ResultQuizViewController : public platform::UIViewController, public LiveQuizView {
public:
    static constexpr platform::UIColor kWinnerBlue = platform::UIColor::rgb255(1, 182, 247);

    ResultQuizViewController();

    // These views are null until viewDidLoad has built them.
    std::shared_ptr<platform::UILabel> answerCountLabel;
    std::shared_ptr<platform::UILabel> totalPoinLabel;
    std::shared_ptr<platform::UIImageView> flagImage;
    std::shared_ptr<platform::UILabel> statusTitleLabel;
    std::shared_ptr<platform::UILabel> pointsLabel;
    std::shared_ptr<platform::UIImageView> mainImage;
    std::shared_ptr<platform::UILabel> footerLabel;
    std::shared_ptr<platform::UIView> fireworksView1;
    std::shared_ptr<platform::UIView> fireworksView2;
    std::shared_ptr<platform::UIView> fireworksView3;
    std::shared_ptr<platform::UIButton> closeButton;

    // When absent, the result is requested for id 0.
    std::optional<std::int64_t> liveQuizId;
    std::shared_ptr<LiveQuizPresenter> presenter;
    // Tells viewWillDisappear that closeAction is already popping to the root, so it does not pop
    // a second time.
    bool isCloseClicked = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void closeAction();

    // LiveQuizView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string&) override {}
    void showSignInRequired() override {}
    void onQuizLinkSuccess(const std::optional<DataLinkUrlQuiz>&) override {}
    void onAnswerSuccess(const std::optional<AnswerData>&) override {}
    void onResultSuccess(const std::optional<ResultQuizData>& data) override;

private:
    void buildViews();
    void showResultState(bool isWinner);
    void playFireworks(platform::UIView& container);
};

} // namespace orvo
