#pragma once

#include "Classes/UI/LiveQuiz/LiveQuizOutlets.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizState.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizView.hpp"
#include "Classes/UI/LiveQuiz/Model/QuizModel.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/docstore/DocumentReference.hpp"
#include "platform/docstore/ListenerRegistration.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class LiveQuizPresenter;

// A live quiz while its broadcast runs: the quiz video, and a panel with the current question, its
// choices and a countdown, driven by the quiz's status and question documents. The choice goes out
// when the countdown reaches 0; the verdict colours the rows; the quiz's end offers the result.
// The presenter runs the countdown and decides what the panel shows; the screen draws it.
class LiveQuizViewController : public platform::UIViewController,
                               public LiveQuizView,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate {
public:
    // What the panel's overlay shows.
    using State = LiveQuizOverlay;

    static constexpr const char* kAnswerChoiceCell = "AnswerChoiceCell";
    static constexpr double kRowHeight = 50;
    static constexpr double kPanelChrome = 120;
    static constexpr platform::UIColor kSelectedBlue = platform::UIColor::rgb255(1, 182, 247);
    static constexpr platform::UIColor kWrongRed = palette::red;
    static constexpr platform::UIColor kIdleGrey = palette::surfaceGrey;
    static constexpr platform::UIColor kCorrectGreen = platform::UIColor::rgb255(109, 212, 0);
    // A choice's title on the light buttons (blue and green), where white would not read.
    static constexpr platform::UIColor kDarkTitle = palette::nearBlack;

    LiveQuizViewController();
    ~LiveQuizViewController() override;

    // The quiz to follow, before the view loads.
    void open(std::int64_t liveQuizId);
    // The quiz, its question and the viewer's choice, as the presenter keeps them.
    const LiveQuizState& quiz() const;

    // Its views, the quiz video's player and whether the screen is showing.
    const LiveQuizOutlets& outlets() const { return outlets_; }
    const std::shared_ptr<platform::AVPlayer>& player() const { return player_; }
    bool isLiveQuizVc() const { return isLiveQuizVc_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;

    // LiveQuizView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void onQuizLinkSuccess(const std::optional<DataLinkUrlQuiz>& data) override;
    void onAnswerSuccess(const std::optional<AnswerData>& data) override;
    void onResultSuccess(const std::optional<ResultQuizData>&) override {}
    void drawAnswers(const std::vector<QuizAnswerRow>& rows) override;
    void drawQuestion(const QuizModel& question, bool opens) override;
    void drawOverlay() override;
    void drawCountdown(const std::string& text) override;
    void drawLargeTimer(const std::string& digit) override;
    void showLargeTimer(bool shown) override;
    void lockAnswers() override;
    void drawStatus(LiveQuizStatus status) override;

    // The answer table.
    int numberOfRows(platform::UITableView& tableView, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& tableView,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView&, platform::IndexPath) override {
        return kRowHeight;
    }
    void didSelectRow(platform::UITableView& tableView, platform::IndexPath indexPath) override;

    // A choice's button was tapped (its tag is its row).
    void answerAction(const platform::UIButton& sender);
    void retryButtonAction();
    void backButtonAction();

    // The status and question documents' snapshots (also what the tests feed in).
    void handleStatus(const std::optional<platform::DocumentState>& snapshot,
                      const std::optional<platform::FirestoreError>& error);
    void handleQuestion(const std::optional<platform::DocumentState>& snapshot,
                        const std::optional<platform::FirestoreError>& error);

    void playQuizVideo(const std::string& address);
    void showQuizEnd();
    void setState(State newState);

    // The colour of a choice's button for its mark.
    static platform::UIColor answerColor(QuizAnswerMark mark);
    // The title colour that reads on a choice's button colour.
    static platform::UIColor answerTitleColor(const platform::UIColor& background);
    // Whether the quiz's documents are being followed.
    bool isListeningToStatus() const { return statusListener_.isActive(); }
    bool isListeningToQuestion() const { return questionListener_.isActive(); }

private:
    void buildViews();
    void layoutQuestionPanel();
    void setQuestionPanelHeight(double height, bool spring);
    void updateState();
    void afterHalfSecond(void (LiveQuizViewController::*step)());
    void hideLoadingOverlay();
    void observeQuizStatus();
    void observeQuizQuestion();
    void stopFollowing();
    void setAnswersEnabled(bool enabled);
    void fadeLargeTimer(bool in);
    void openResult();

    std::shared_ptr<LiveQuizPresenter> presenter_;
    LiveQuizOutlets outlets_;
    std::shared_ptr<platform::AVPlayer> player_;
    std::shared_ptr<platform::AVPlayerLayer> playerLayer_;
    // The question panel's open height for the question shown.
    double questionHeight_ = 0;
    bool isLiveQuizVc_ = false;
    // The answer list as last drawn.
    std::vector<QuizAnswerRow> rows_;
    double panelHeight_ = 0;
    platform::ListenerRegistration statusListener_;
    platform::ListenerRegistration questionListener_;
};

} // namespace orvo
