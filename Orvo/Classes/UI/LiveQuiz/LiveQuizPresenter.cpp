#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"

#include "Core/Network/Deliver.hpp"

#include <utility>

namespace orvo {
namespace {

// The quiz service's judgement of a decoded answer: by its optional status block.
template <class Model> ApiOutcome<Model> judgeQuizAnswer(ApiOutcome<Model> outcome) {
    const Model* model = outcome.model();
    if (model == nullptr) {
        return outcome;
    }
    if (!model->status) {
        return ApiFailure{ApiFailure::Kind::status, "", 0};
    }
    if (model->status->code != 0) {
        return ApiFailure{ApiFailure::Kind::status, model->status->messageClient, model->status->code};
    }
    return outcome;
}

// The view (while it is there) gets the failure's text or `success` with the answer, then, when
// `withLoading`, the end of loading.
template <class Model, class Success>
void showQuizAnswer(LiveQuizView* view, ApiOutcome<Model> answered, bool withLoading, Success success) {
    if (view == nullptr) {
        return;
    }
    const platform::WeakRef<LiveQuizView> weak(view);
    const ApiOutcome<Model> outcome = judgeQuizAnswer(std::move(answered));
    if (const ApiFailure* failure = outcome.failure()) {
        view->showFailure(failure->message);
    } else {
        success(*view, *outcome.model());
    }
    if (auto* still = weak.get(); still != nullptr && withLoading) {
        still->finishLoading();
    }
}

} // namespace

void LiveQuizPresenter::fetchQuizLink(std::int64_t liveQuizId) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(LiveQuizApi::urlLiveQuiz{liveQuizId},
                     deliver<LinkURLQuizModel, AnswerReading::decoded>(
                         platform::WeakRef<LiveQuizPresenter>(this), &LiveQuizPresenter::quizLinkAnswered));
}

void LiveQuizPresenter::quizLinkAnswered(ApiOutcome<LinkURLQuizModel> outcome) {
    showQuizAnswer(
        view(), std::move(outcome), true,
        [](LiveQuizView& screen, const LinkURLQuizModel& answer) { screen.onQuizLinkSuccess(answer.data); });
}

void LiveQuizPresenter::postAnswer(std::int64_t liveQuizId, std::int64_t questionId, std::int64_t answerId) {
    provider.request(LiveQuizApi::answer{liveQuizId, questionId, answerId},
                     deliver<AnswerModel, AnswerReading::decoded>(platform::WeakRef<LiveQuizPresenter>(this),
                                                                  &LiveQuizPresenter::answerAnswered));
}

void LiveQuizPresenter::answerAnswered(ApiOutcome<AnswerModel> outcome) {
    showQuizAnswer(view(), std::move(outcome), false, [](LiveQuizView& screen, const AnswerModel& answer) {
        screen.onAnswerSuccess(answer.data);
    });
}

void LiveQuizPresenter::fetchResult(std::int64_t liveQuizId) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(LiveQuizApi::result{liveQuizId},
                     deliver<ResultModel, AnswerReading::decoded>(platform::WeakRef<LiveQuizPresenter>(this),
                                                                  &LiveQuizPresenter::resultAnswered));
}

void LiveQuizPresenter::resultAnswered(ApiOutcome<ResultModel> outcome) {
    showQuizAnswer(view(), std::move(outcome), true, [](LiveQuizView& screen, const ResultModel& answer) {
        screen.onResultSuccess(answer.data);
    });
}

} // namespace orvo
