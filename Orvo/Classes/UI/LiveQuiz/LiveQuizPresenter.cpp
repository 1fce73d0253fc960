/*
 * Turns the quiz's documents and request answers into changes of one LiveQuizState and has the
 * view draw from it. A question's document passes through questionReceived to startCountdown, the
 * ticks of secondPassed lock the choices and then submit the one made, and answerAnswered brings
 * the verdict back to the rows. The overlay and the rows are drawn only after their state is
 * stored, because the view reads that state while drawing. The timer and the requests are given
 * weak references to the presenter, so neither keeps it alive.
 */
#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"

#include "Classes/UI/LiveQuiz/QuizDocumentListener.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Base/AcceptedStateOf.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <array>
#include <cstdio>
#include <utility>

namespace orvo {
namespace {

// The answer is kept as the quiz service judges it; the view (while it is there) gets the
// failure's text or `success` with the answer, then, when `withLoading`, the end of loading.
template <class Model, class Success>
void showQuizAnswer(LiveQuizView* view, const ApiOutcome<Model>& answered,
                    std::optional<LoadState<Model>>& kept, bool withLoading, Success success) {
    // Stored before the view is checked, so the outcome is kept even when no screen is left to
    // show it.
    kept = acceptedStateOf(answered);
    if (view == nullptr) {
        return;
    }
    // The failure or success call runs the screen's own code, so the view is looked up again
    // through this reference before loading is ended.
    const platform::WeakRef<LiveQuizView> weak(view);
    if (const std::string* failure = kept->failure()) {
        view->showFailure(*failure);
    } else {
        // Reached only when there is no failure text, and value() is then dereferenced unchecked:
        // an accepted state has to hold one or the other.
        success(*view, *kept->value());
    }
    if (auto* still = weak.get(); still != nullptr && withLoading) {
        still->finishLoading();
    }
}

std::optional<LiveQuizStatus> readStatus(const boost::json::object& fields) {
    if (!quizIsActive(fields)) {
        return std::nullopt;
    }
    const auto* show = fields.if_contains("show");
    // A missing "show" and one that isn't a string both count as no request, so the last status
    // stays in force.
    if (show == nullptr || !show->is_string()) {
        return std::nullopt;
    }
    if (*show == "question") {
        return LiveQuizStatus::question;
    }
    if (*show == "hide") {
        return LiveQuizStatus::hide;
    }
    if (*show == "result") {
        return LiveQuizStatus::result;
    }
    return std::nullopt;
}

// Minutes aren't carried into hours: 125 gives "02:05" and 3600 gives "60:00". secondPassed takes
// the last character of this text as the large digit, so the seconds have to stay at the end.
std::string countdownText(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

} // namespace

LiveQuizPresenter::~LiveQuizPresenter() {
    stopCountdown();
}

void LiveQuizPresenter::questionReceived(QuizModel question) {
    // Worked out before the question is moved into the state. A question without an id is never a
    // repeat, so each of its documents takes the full path below.
    const bool repeated = question.questionId && state_.countedQuestion == question.questionId;
    questionArrived(std::move(question));
    const QuizModel& shown = *state_.question;
    if (repeated) {
        if (auto* screen = view()) {
            screen->drawQuestion(shown, false);
        }
        return;
    }
    // The lock of the previous question is lifted before the panel opens, as chooseAnswer refuses
    // taps while it is set.
    state_.answersLocked = false;
    if (auto* screen = view()) {
        screen->drawQuestion(shown, true);
    }
    showOverlay(LiveQuizOverlay::newQuestion);
    // Must be set before startCountdown, which compares this id with the stored record and marks
    // it as counted.
    state_.activeQuizId = shown.questionId.value_or(0);
    startCountdown(shown.duration.value_or(0));
}

void LiveQuizPresenter::startCountdown(std::int64_t duration) {
    const auto record = QuizTimerRecord::parse(Defaults::get(DefaultsKeys::quizTimer));
    if (!record) {
        return;
    }
    // Marked only once a record has been read. After the early return above the question stays
    // uncounted, so its next document tries to start the countdown again.
    state_.countedQuestion = state_.activeQuizId;
    if (record->questionId == state_.activeQuizId) {
        // Back on the same question: the time left comes back.
        state_.totalTime = record->totalTime;
        if (state_.totalTime == 0) {
            restoreEndedCountdown(*record);
        }
    } else {
        // The record belongs to another question, so the count begins at the document's own
        // duration.
        state_.totalTime = duration;
    }
    // A timer that already runs is kept and simply counts the new totalTime down. Scheduling a
    // second one would take two seconds off with each second that passes.
    if (std::exchange(state_.isTimerEnabled, true)) {
        return;
    }
    countdownTimer_ = platform::RunLoop::main().scheduleTimer(
        1.0, true, [self = platform::WeakRef<LiveQuizPresenter>(this)](platform::Timer&) {
            if (auto* presenter = self.get()) {
                presenter->secondPassed();
            }
        });
}

void LiveQuizPresenter::restoreEndedCountdown(const QuizTimerRecord& record) {
    // A countdown that had ended: the choices stay locked, and its choice comes back (and goes
    // out when its verdict never came).
    state_.answersLocked = true;
    if (auto* screen = view()) {
        screen->lockAnswers();
    }
    if (record.selectedOptionId == 0) {
        return;
    }
    // The choice goes back into the state before anything is sent, since submitAnswer reads the
    // selected option from there.
    restoreChoice(record.selectedOptionId, record.correctAnswerId, static_cast<int>(record.indexAnswered));
    if (state_.correctAnswerId) {
        // Marks the answer as already sent. The timer still starts after this restore, and its
        // first tick at 0 would otherwise submit the choice again.
        state_.answeredQuestion = state_.activeQuizId;
        showOverlay(LiveQuizOverlay::answered);
    } else {
        submitAnswer();
    }
}

// Draws first and subtracts last, so a duration of 10 shows "00:10" on the first tick, locks the
// choices at "00:03" on the eighth and ends at "00:00" on the eleventh. The count isn't lowered
// past the end: totalTime stays 0, which is how a stored record tells startCountdown that the
// countdown had ended.
void LiveQuizPresenter::secondPassed() {
    const std::string text = countdownText(state_.totalTime);
    auto* screen = view();
    if (screen != nullptr) {
        screen->drawCountdown(text);
    }
    if (state_.totalTime < 4) {
        // An exact match, so the large timer appears once. A countdown that begins below 3 never
        // shows it, and its choices are locked at 0 instead.
        if (state_.totalTime == 3) {
            state_.answersLocked = true;
            if (screen != nullptr) {
                screen->showLargeTimer(true);
                screen->lockAnswers();
            }
        }
        if (screen != nullptr) {
            // The last character of the text is the digit: "00:03" gives "3".
            screen->drawLargeTimer(text.empty() ? std::string("0") : text.substr(text.size() - 1));
        }
        if (state_.totalTime <= 0) {
            // Stopped before the choice is submitted, so no further tick can reach this branch for
            // the same question.
            stopCountdown();
            state_.answersLocked = true;
            if (auto* still = view()) {
                still->showLargeTimer(false);
                still->lockAnswers();
            }
            // One answer per question, also when the countdown began under 3 s.
            if (state_.answeredQuestion != state_.activeQuizId) {
                submitAnswer();
            }
            return;
        }
    }
    state_.totalTime -= 1;
}

void LiveQuizPresenter::submitAnswer() {
    showOverlay(LiveQuizOverlay::loading);
    // The question is marked as answered only if something was sent. The mark is set when the
    // request leaves, not when the verdict comes, so a failed request is repeated by Retry and not
    // by the countdown.
    if (const auto sent = sendChoice()) {
        state_.answeredQuestion = sent;
    }
}

void LiveQuizPresenter::noteFailure() {
    if (!state_.linkReady) {
        state_.linkFailed = true;
    }
}

void LiveQuizPresenter::retryTapped() {
    // linkFailed is set only while the link has never been ready, so a failure after that point
    // leads to the choice being sent again.
    if (!state_.linkFailed) {
        submitAnswer();
        return;
    }
    // The quiz never started: the link is asked for again.
    state_.linkFailed = false;
    showOverlay(LiveQuizOverlay::loading);
    fetchQuizLink(state_.liveQuizId);
}

void LiveQuizPresenter::statusArrived(const boost::json::object& fields) {
    const auto status = readStatus(fields);
    if (!status) {
        return;
    }
    state_.status = status;
    if (auto* screen = view()) {
        screen->drawStatus(*status);
    }
}

void LiveQuizPresenter::pageLeft() {
    // Only the seconds left are stored, not the time of leaving: a viewer who leaves at 7 comes
    // back to 7. A missing verdict is written as 0, which restoreChoice turns back into none.
    const QuizTimerRecord record{state_.activeQuizId, state_.totalTime, state_.selectedOptionId,
                                 state_.correctAnswerId.value_or(0), state_.indexAnswered};
    Defaults::set(DefaultsKeys::quizTimer, record.text());
    stopCountdown();
    // Without this reset the question's next document would count as a repeat and only redraw the
    // texts, and the stored record would not be read.
    state_.countedQuestion.reset();
}

void LiveQuizPresenter::stopCountdown() {
    // Cleared together with the timer, because startCountdown schedules a new one only when this
    // flag is false. Calling this again with no timer changes nothing.
    state_.isTimerEnabled = false;
    if (countdownTimer_) {
        countdownTimer_->invalidate();
        countdownTimer_.reset();
    }
}

void LiveQuizPresenter::showOverlay(LiveQuizOverlay overlay) {
    // Stored first, since the screen's drawOverlay reads the overlay from the state. The screen
    // may call back in here while drawing: it answers newQuestion by asking for empty, so the
    // state can already be empty when this returns.
    state_.state = overlay;
    if (auto* screen = view()) {
        screen->drawOverlay();
    }
}

void LiveQuizPresenter::questionArrived(QuizModel question) {
    // The choice is cleared only when a question is already kept and the new one carries a
    // different id. A later document of the same question, or one without an id, leaves the choice
    // and verdict alone.
    if (question.questionId && state_.question &&
        state_.question->questionId.value_or(0) != *question.questionId) {
        state_.indexAnswered = -1;
        state_.selectedOptionId = 0;
        state_.correctAnswerId.reset();
    }
    state_.question = std::move(question);
    drawAnswers();
}

// Nothing is sent here. The choice waits in the state until the countdown ends, so a later tap
// before the lock simply replaces it.
void LiveQuizPresenter::chooseAnswer(std::size_t row) {
    const auto& question = state_.question;
    if (state_.answersLocked || !question || !question->options || row >= question->options->size()) {
        return;
    }
    state_.selectedOptionId = (*question->options)[row].id.value_or(0);
    state_.indexAnswered = static_cast<int>(row);
    drawAnswers();
}

void LiveQuizPresenter::restoreChoice(std::int64_t selectedOptionId, std::int64_t correctAnswerId,
                                      int indexAnswered) {
    state_.selectedOptionId = selectedOptionId;
    state_.correctAnswerId = correctAnswerId != 0 ? std::optional(correctAnswerId) : std::nullopt;
    state_.indexAnswered = indexAnswered;
    drawAnswers();
}

std::optional<std::int64_t> LiveQuizPresenter::sendChoice() {
    if (!state_.question || !state_.question->questionId) {
        return std::nullopt;
    }
    const std::int64_t questionId = *state_.question->questionId;
    // With nothing chosen the selected id is 0, and the answer still goes out with that 0.
    postAnswer(state_.liveQuizId, questionId, state_.selectedOptionId);
    return questionId;
}

// The viewer's row is found by its index and the right one by its option id. With ids 11, 12 and
// 13, row 0 chosen and 12 correct, the marks are wrong, correct, idle. Before the verdict row 0 is
// chosen and the others are idle.
std::vector<QuizAnswerRow> LiveQuizPresenter::answerRows() const {
    static constexpr std::array<const char*, 3> kLetters{"A", "B", "C"};
    std::vector<QuizAnswerRow> rows;
    if (!state_.question || !state_.question->options) {
        return rows;
    }
    const auto& options = *state_.question->options;
    const auto& correct = state_.correctAnswerId;
    for (std::size_t row = 0; row < options.size(); ++row) {
        const std::int64_t optionId = options[row].id.value_or(0);
        const std::string text = options[row].value.value_or("");
        QuizAnswerMark mark = QuizAnswerMark::idle;
        if (static_cast<int>(row) == state_.indexAnswered) {
            mark = !correct || *correct == optionId ? QuizAnswerMark::chosen : QuizAnswerMark::wrong;
        }
        // Comes after the check of the chosen row, so the right answer is marked correct whether
        // or not the viewer picked it.
        if (correct && *correct == optionId) {
            mark = QuizAnswerMark::correct;
        }
        // Rows past the letters keep their text alone.
        rows.push_back({row < kLetters.size() ? std::string(kLetters[row]) + ". " + text : text, mark});
    }
    return rows;
}

void LiveQuizPresenter::drawAnswers() {
    if (auto* screen = view()) {
        screen->drawAnswers(answerRows());
    }
}

void LiveQuizPresenter::fetchQuizLink(std::int64_t liveQuizId) {
    state_.link = LoadState<LinkURLQuizModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(LiveQuizApi::urlLiveQuiz{liveQuizId},
                     deliver<LinkURLQuizModel, AnswerReading::decoded>(
                         platform::WeakRef<LiveQuizPresenter>(this), &LiveQuizPresenter::quizLinkAnswered));
}

void LiveQuizPresenter::quizLinkAnswered(ApiOutcome<LinkURLQuizModel> outcome) {
    // What Retry does is settled before the screen hears of the answer.
    if (const auto accepted = acceptedStateOf(outcome); const auto* answer = accepted.value()) {
        state_.linkFailed = false;
        // Once ready, the link stays ready, even if a later answer lacks the address. An accepted
        // answer without an address counts as neither failed nor ready.
        state_.linkReady = state_.linkReady || (answer->data && answer->data->url);
    } else {
        noteFailure();
    }
    showQuizAnswer(
        view(), outcome, state_.link, true,
        [](LiveQuizView& screen, const LinkURLQuizModel& answer) { screen.onQuizLinkSuccess(answer.data); });
}

void LiveQuizPresenter::postAnswer(std::int64_t liveQuizId, std::int64_t questionId, std::int64_t answerId) {
    state_.answer = LoadState<AnswerModel>::loading();
    provider.request(LiveQuizApi::answer{liveQuizId, questionId, answerId},
                     deliver<AnswerModel, AnswerReading::decoded>(platform::WeakRef<LiveQuizPresenter>(this),
                                                                  &LiveQuizPresenter::answerAnswered));
}

void LiveQuizPresenter::answerAnswered(ApiOutcome<AnswerModel> outcome) {
    // The verdict colours the choices: the right answer's id is kept before the screen hears of it.
    if (const auto accepted = acceptedStateOf(outcome); const auto* answer = accepted.value()) {
        // An accepted answer may lack a verdict. The id is then none, and the viewer's row keeps
        // its chosen mark.
        state_.correctAnswerId = answer->data ? answer->data->rightAnswer : std::nullopt;
    } else {
        noteFailure();
    }
    showQuizAnswer(view(), outcome, state_.answer, false,
                   [this](LiveQuizView& screen, const AnswerModel& answer) {
                       // The rows are built again here because the verdict has just changed their
                       // marks, and drawn before the overlay starts to come down.
                       screen.drawAnswers(answerRows());
                       screen.onAnswerSuccess(answer.data);
                       // The verdict shows on the rows once the overlay comes down.
                       showOverlay(LiveQuizOverlay::answered);
                   });
}

void LiveQuizPresenter::fetchResult(std::int64_t liveQuizId) {
    state_.result = LoadState<ResultModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(LiveQuizApi::result{liveQuizId},
                     deliver<ResultModel, AnswerReading::decoded>(platform::WeakRef<LiveQuizPresenter>(this),
                                                                  &LiveQuizPresenter::resultAnswered));
}

void LiveQuizPresenter::resultAnswered(ApiOutcome<ResultModel> outcome) {
    if (!acceptedStateOf(outcome).value()) {
        noteFailure();
    }
    showQuizAnswer(view(), outcome, state_.result, true, [](LiveQuizView& screen, const ResultModel& answer) {
        screen.onResultSuccess(answer.data);
    });
}

} // namespace orvo
