#pragma once

#include "Classes/UI/LiveQuiz/Model/AnswerModel.hpp"
#include "Classes/UI/LiveQuiz/Model/LinkURLQuizModel.hpp"
#include "Classes/UI/LiveQuiz/Model/QuizModel.hpp"
#include "Classes/UI/LiveQuiz/Model/ResultModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// What the question panel's overlay shows.
enum class LiveQuizOverlay { loading, newQuestion, answered, empty, error };

// What the quiz's status document asks of the screen while the quiz is active: its "show" of
// "question" (the question panel), "hide" (the panel closed) or "result" (the quiz's end).
enum class LiveQuizStatus { question, hide, result };

// The quiz screen's state, kept by its presenter: the quiz it was opened on, how the three
// requests went last (on their way, the answer of code 0, or the failure's text, empty for an
// answer without a status block), the question shown and the viewer's choice with its verdict, the
// countdown and what the panel's overlay shows.
struct LiveQuizState {
    std::int64_t liveQuizId = 0;
    std::optional<LoadState<LinkURLQuizModel>> link;
    std::optional<LoadState<AnswerModel>> answer;
    std::optional<LoadState<ResultModel>> result;
    // The question of the quiz's document, as it came last.
    std::optional<QuizModel> question;
    // The choice: its option's id (0 for none) and row (-1 for none), and the right answer's id
    // once the service has judged it.
    std::int64_t selectedOptionId = 0;
    int indexAnswered = -1;
    std::optional<std::int64_t> correctAnswerId;
    // The question counted down (its id, 0 before the first), the seconds left and whether the
    // countdown runs.
    std::int64_t activeQuizId = 0;
    std::int64_t totalTime = 0;
    bool isTimerEnabled = false;
    // The choices take no taps: from 3 s before the end, and after a countdown that has ended.
    bool answersLocked = false;
    // The question whose countdown has run on this screen (none once the screen has left), and the
    // one whose answer went out.
    std::optional<std::int64_t> countedQuestion;
    std::optional<std::int64_t> answeredQuestion;
    LiveQuizOverlay state = LiveQuizOverlay::loading;
    // The status document's last request; none until one reads.
    std::optional<LiveQuizStatus> status;
    // The quiz's link: ready once an answer with its address came (the documents are followed from
    // then on); failed when a request failed before that, so that Retry asks for the link again.
    bool linkReady = false;
    bool linkFailed = false;
};

} // namespace orvo
