#pragma once

#include "Classes/UI/LiveQuiz/LiveQuizState.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/LiveQuizApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace orvo {

// Sends the quiz's three requests and hands the decoded answers to its screen. An answer counts
// only with a status block whose code is 0; an absent block fails with the empty text. How each
// request went is kept (LiveQuizState), also once the screen has gone.
class LiveQuizPresenter : public BasePresenter<LiveQuizView> {
public:
    explicit LiveQuizPresenter(LiveQuizView* view) : BasePresenter(view) {}

    const LiveQuizState& state() const { return state_; }

    NetworkManager<LiveQuizApi> provider;

    // The quiz the screen follows, before its view loads.
    void open(std::int64_t liveQuizId) { state_.liveQuizId = liveQuizId; }
    // The question's document came: another question than the one kept clears the choice and its
    // verdict. The answer list is drawn again.
    void questionArrived(QuizModel question);
    // A tap on row `row`: the choice (nothing for a row outside the question's choices).
    void chooseAnswer(std::size_t row);
    // The choice and verdict a countdown record brought back (a verdict of 0 is none).
    void restoreChoice(std::int64_t selectedOptionId, std::int64_t correctAnswerId, int indexAnswered);
    // Sends the choice for the question shown; the question's id, or none when there is no
    // question with an id to answer.
    std::optional<std::int64_t> sendChoice();
    // The countdown: the question `id` shown is the one counted down, from `seconds` left; the timer
    // starts (false when it already runs) and stops; one second goes by.
    void questionShown(std::int64_t id) { state_.activeQuizId = id; }
    void countFrom(std::int64_t seconds) { state_.totalTime = seconds; }
    bool startTimer() { return !std::exchange(state_.isTimerEnabled, true); }
    void stopTimer() { state_.isTimerEnabled = false; }
    void tick() { state_.totalTime -= 1; }
    // What the panel's overlay shows from now on.
    void showOverlay(LiveQuizOverlay overlay) { state_.state = overlay; }
    // The answer list of the question shown.
    std::vector<QuizAnswerRow> answerRows() const;

    // Loading on, the link, then onQuizLinkSuccess or showFailure, and loading off.
    void fetchQuizLink(std::int64_t liveQuizId);
    // No loading calls: onAnswerSuccess or showFailure.
    void postAnswer(std::int64_t liveQuizId, std::int64_t questionId, std::int64_t answerId);
    // Loading on, the score, then onResultSuccess or showFailure, and loading off.
    void fetchResult(std::int64_t liveQuizId);

    // The answers, read without judging the status; the quiz service's own status block judges them.
    void quizLinkAnswered(ApiOutcome<LinkURLQuizModel> outcome);
    void answerAnswered(ApiOutcome<AnswerModel> outcome);
    void resultAnswered(ApiOutcome<ResultModel> outcome);

private:
    void drawAnswers();

    LiveQuizState state_;
};

} // namespace orvo
