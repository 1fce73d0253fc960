#pragma once

#include "Classes/UI/LiveQuiz/LiveQuizState.hpp"
#include "Classes/UI/LiveQuiz/Model/AnswerModel.hpp"
#include "Classes/UI/LiveQuiz/Model/LinkURLQuizModel.hpp"
#include "Classes/UI/LiveQuiz/Model/QuizModel.hpp"
#include "Classes/UI/LiveQuiz/Model/ResultModel.hpp"
#include "Classes/UI/LiveQuiz/QuizAnswerRow.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the quiz presenter reports to its screen, besides the course of each request.
class LiveQuizView : public BaseView {
public:
    virtual void onQuizLinkSuccess(const std::optional<DataLinkUrlQuiz>& data) = 0;
    virtual void onAnswerSuccess(const std::optional<AnswerData>& data) = 0;
    virtual void onResultSuccess(const std::optional<ResultQuizData>& data) = 0;
    // The question's answer list, as its rows are to show; the result screen has none.
    virtual void drawAnswers(const std::vector<QuizAnswerRow>&) {}
    // The question's texts; `opens`: a question not counted down yet, whose panel opens to its
    // choices and takes taps again.
    virtual void drawQuestion(const QuizModel&, bool opens) { (void)opens; }
    // What the panel's overlay shows changed (the state's `state`).
    virtual void drawOverlay() {}
    // The countdown: the seconds left as "mm:ss"; the large last seconds' digit, shown or faded
    // out; the choices locked.
    virtual void drawCountdown(const std::string&) {}
    virtual void drawLargeTimer(const std::string&) {}
    virtual void showLargeTimer(bool shown) { (void)shown; }
    virtual void lockAnswers() {}
    // The status document asked for `status` (the state's `status`).
    virtual void drawStatus(LiveQuizStatus status) { (void)status; }
};

} // namespace orvo
