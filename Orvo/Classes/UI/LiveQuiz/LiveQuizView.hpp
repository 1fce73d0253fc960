#pragma once

#include "Classes/UI/LiveQuiz/Model/AnswerModel.hpp"
#include "Classes/UI/LiveQuiz/Model/LinkURLQuizModel.hpp"
#include "Classes/UI/LiveQuiz/Model/ResultModel.hpp"
#include "Classes/UI/LiveQuiz/QuizAnswerRow.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <optional>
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
};

} // namespace orvo
