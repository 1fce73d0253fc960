#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/AcceptedStateOf.hpp"

#include <utility>

namespace orvo {
namespace {

// The answer is kept as the quiz service judges it; the view (while it is there) gets the
// failure's text or `success` with the answer, then, when `withLoading`, the end of loading.
template <class Model, class Success>
void showQuizAnswer(LiveQuizView* view, const ApiOutcome<Model>& answered,
                    std::optional<LoadState<Model>>& kept, bool withLoading, Success success) {
    kept = acceptedStateOf(answered);
    if (view == nullptr) {
        return;
    }
    const platform::WeakRef<LiveQuizView> weak(view);
    if (const std::string* failure = kept->failure()) {
        view->showFailure(*failure);
    } else {
        success(*view, *kept->value());
    }
    if (auto* still = weak.get(); still != nullptr && withLoading) {
        still->finishLoading();
    }
}

} // namespace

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
    showQuizAnswer(
        view(), outcome, state_.answer, false,
        [](LiveQuizView& screen, const AnswerModel& answer) { screen.onAnswerSuccess(answer.data); });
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
    showQuizAnswer(view(), outcome, state_.result, true, [](LiveQuizView& screen, const ResultModel& answer) {
        screen.onResultSuccess(answer.data);
    });
}

} // namespace orvo
