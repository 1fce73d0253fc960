#pragma once

#include "Classes/UI/LiveQuiz/Model/AnswerModel.hpp"
#include "Classes/UI/LiveQuiz/Model/LinkURLQuizModel.hpp"
#include "Classes/UI/LiveQuiz/Model/ResultModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// How the quiz's three requests went last: on their way, the answer of code 0, or the failure's
// text (empty for an answer without a status block).
struct LiveQuizState {
    std::optional<LoadState<LinkURLQuizModel>> link;
    std::optional<LoadState<AnswerModel>> answer;
    std::optional<LoadState<ResultModel>> result;
};

} // namespace orvo
