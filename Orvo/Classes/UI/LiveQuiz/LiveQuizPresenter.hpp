#pragma once

#include "Classes/UI/LiveQuiz/LiveQuizState.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/LiveQuizApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>

namespace orvo {

// Sends the quiz's three requests and hands the decoded answers to its screen. An answer counts
// only with a status block whose code is 0; an absent block fails with the empty text. How each
// request went is kept (LiveQuizState), also once the screen has gone.
class LiveQuizPresenter : public BasePresenter<LiveQuizView> {
public:
    explicit LiveQuizPresenter(LiveQuizView* view) : BasePresenter(view) {}

    const LiveQuizState& state() const { return state_; }

    NetworkManager<LiveQuizApi> provider;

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
    LiveQuizState state_;
};

} // namespace orvo
