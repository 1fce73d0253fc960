/*
 * Tests the held case in turn and builds its endpoint: the video link and the result are GETs, the
 * answer is a POST. Only the link request passes through withAppierId.
 */
#include "Core/Network/LiveQuizApi.hpp"

#include "Core/Network/AppierIdQuery.hpp"
#include "Core/Network/Environment.hpp"

#include <string>

namespace orvo {

ApiEndpoint LiveQuizApi::endpoint() const {
    if (const auto* link = std::get_if<urlLiveQuiz>(&value)) {
        return withAppierId(ApiEndpoint::get(restBaseV1(),
                                             "/live-quiz/" + std::to_string(link->liveQuizId) + "/url",
                                             AuthorizationRule::token));
    }
    if (const auto* sent = std::get_if<answer>(&value)) {
        // The quiz id goes in the path; the question and answer ids travel as parameters.
        return ApiEndpoint::post(
            restBaseV1(), "/quiz/" + std::to_string(sent->liveQuizId) + "/answer", AuthorizationRule::token,
            kits::http::Parameters{{"question_id", sent->questionId}, {"answer_id", sent->answerId}});
    }
    // Only result can remain here; std::get would throw for a further case.
    return ApiEndpoint::get(restBaseV1(),
                            "/quiz/" + std::to_string(std::get<result>(value).liveQuizId) + "/result",
                            AuthorizationRule::token);
}

} // namespace orvo
