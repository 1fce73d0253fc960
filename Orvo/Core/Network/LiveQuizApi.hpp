#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <utility>
#include <variant>

namespace orvo {

// The quiz service: the quiz video's link for this device, one answer, and the final score.
struct LiveQuizApi : EndpointTarget<LiveQuizApi> {
    struct urlLiveQuiz {
        std::int64_t liveQuizId = 0;
    };
    struct answer {
        std::int64_t liveQuizId = 0, questionId = 0, answerId = 0;
    };
    struct result {
        std::int64_t liveQuizId = 0;
    };

    using Case = std::variant<urlLiveQuiz, answer, result>;

    Case value;

    template <CaseOf<Case> C> LiveQuizApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
