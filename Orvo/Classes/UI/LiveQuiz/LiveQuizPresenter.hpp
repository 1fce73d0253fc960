#pragma once

#include "Classes/UI/LiveQuiz/LiveQuizState.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizView.hpp"
#include "Classes/UI/LiveQuiz/QuizTimerRecord.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/LiveQuizApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"
#include "platform/foundation/Timer.hpp"

#include <boost/json/object.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

// Sends the quiz's three requests and hands the decoded answers to its screen. An answer counts
// only with a status block whose code is 0; an absent block fails with the empty text. How each
// request went is kept (LiveQuizState), also once the screen has gone. Runs the countdown of the
// question shown on the run loop's clock and decides what the screen shows as it goes.
class LiveQuizPresenter : public BasePresenter<LiveQuizView> {
public:
    explicit LiveQuizPresenter(LiveQuizView* view) : BasePresenter(view) {}
    ~LiveQuizPresenter() override;

    const LiveQuizState& state() const { return state_; }

    NetworkManager<LiveQuizApi> provider;

    // The quiz the screen follows, before its view loads.
    void open(std::int64_t liveQuizId) { state_.liveQuizId = liveQuizId; }
    // The question's document came: another question than the one kept clears the choice and its
    // verdict. The answer list is drawn again.
    void questionArrived(QuizModel question);
    // A tap on row `row`: the choice (nothing for a row outside the question's choices, or while
    // the choices are locked).
    void chooseAnswer(std::size_t row);
    // The choice and verdict a countdown record brought back (a verdict of 0 is none).
    void restoreChoice(std::int64_t selectedOptionId, std::int64_t correctAnswerId, int indexAnswered);
    // Sends the choice for the question shown; the question's id, or none when there is no
    // question with an id to answer.
    std::optional<std::int64_t> sendChoice();
    // A question's document came. A question not counted down on this screen yet opens the
    // panel, shows the new-question overlay and starts its countdown; the one counted already only
    // redraws its texts (its countdown and lock stay as they are).
    void questionReceived(QuizModel question);
    // The countdown of the question shown from `duration` seconds, or from where a record of the
    // same question left it ("quizTimer"): a record of a countdown that had ended locks the choices
    // and restores its choice, shown with its verdict or sent again without one. A record that
    // does not read starts nothing. One timer at a time, one tick a second.
    void startCountdown(std::int64_t duration);
    // One second: the seconds left are drawn; 3 s before the end the large timer comes and the
    // choices lock; at 0 the countdown stops, the large timer goes and the choice goes out, once a
    // question.
    void secondPassed();
    // The overlay goes to loading and the choice goes out for the question shown.
    void submitAnswer();
    // Retry: after a request failed before the link came, the link is asked for again (the
    // overlay goes to loading); otherwise the choice goes out again.
    void retryTapped();
    // The fields of the quiz's status document: with "isActive" true and a "show" of "question",
    // "hide" or "result" the status is kept and the screen draws it; anything else changes
    // nothing.
    void statusArrived(const boost::json::object& fields);
    // The screen leaves: where the countdown stands is stored ("quizTimer") and it stops; back on
    // screen the question's first document starts it again from that record.
    void pageLeft();
    void stopCountdown();
    // What the panel's overlay shows from now on; the screen draws it.
    void showOverlay(LiveQuizOverlay overlay);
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
    // A request failed: before the link came, Retry asks for the link again.
    void noteFailure();
    void restoreEndedCountdown(const QuizTimerRecord& record);

    std::shared_ptr<platform::Timer> countdownTimer_;
    LiveQuizState state_;
};

} // namespace orvo
