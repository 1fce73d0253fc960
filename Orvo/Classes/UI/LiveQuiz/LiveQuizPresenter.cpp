#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"

#include <functional>
#include <utility>

namespace orvo {
namespace {

// The quiz service's reading of an answer: decoded, then judged by its optional status block.
template <class Model> ApiOutcome<Model> readQuizAnswer(const kits::http::Result& result) {
    ApiOutcome<Model> outcome = readDecoded<Model>(result);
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

// Sends `target`; the view (while it is there) gets the failure's text or `success` with the
// answer, then, when `withLoading`, the end of loading.
template <class Model>
void sendQuizRequest(const NetworkManager<LiveQuizApi>& provider, const LiveQuizApi& target,
                     LiveQuizView* view, bool withLoading,
                     std::function<void(LiveQuizView&, const Model&)> success) {
    if (withLoading && view != nullptr) {
        view->startLoading();
    }
    provider.request(target, [weak = platform::WeakRef<LiveQuizView>(view), withLoading,
                              success = std::move(success)](const kits::http::Result& result) {
        auto* screen = weak.get();
        if (screen == nullptr) {
            return;
        }
        ApiOutcome<Model> outcome = readQuizAnswer<Model>(result);
        if (const ApiFailure* failure = outcome.failure()) {
            screen->showFailure(failure->message);
        } else {
            success(*screen, *outcome.model());
        }
        if (auto* still = weak.get(); still != nullptr && withLoading) {
            still->finishLoading();
        }
    });
}

} // namespace

void LiveQuizPresenter::fetchQuizLink(std::int64_t liveQuizId) {
    sendQuizRequest<LinkURLQuizModel>(
        provider, LiveQuizApi::urlLiveQuiz{liveQuizId}, view(), true,
        [](LiveQuizView& screen, const LinkURLQuizModel& answer) { screen.onQuizLinkSuccess(answer.data); });
}

void LiveQuizPresenter::postAnswer(std::int64_t liveQuizId, std::int64_t questionId, std::int64_t answerId) {
    sendQuizRequest<AnswerModel>(
        provider, LiveQuizApi::answer{liveQuizId, questionId, answerId}, view(), false,
        [](LiveQuizView& screen, const AnswerModel& answer) { screen.onAnswerSuccess(answer.data); });
}

void LiveQuizPresenter::fetchResult(std::int64_t liveQuizId) {
    sendQuizRequest<ResultModel>(
        provider, LiveQuizApi::result{liveQuizId}, view(), true,
        [](LiveQuizView& screen, const ResultModel& answer) { screen.onResultSuccess(answer.data); });
}

} // namespace orvo
