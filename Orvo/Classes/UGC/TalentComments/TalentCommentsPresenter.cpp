#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"

#include <utility>

namespace orvo {

void TalentCommentsPresenter::userCommentsAnswered(ApiOutcome<TalentCommentsEntity> outcome) {
    if (auto* screen = view.get()) {
        if (auto* answer = outcome.model()) {
            screen->showUserComments(std::move(*answer));
        } else {
            screen->listFailed();
        }
    }
}

void TalentCommentsPresenter::judgeCommentsAnswered(ApiOutcome<TalentCommentJudgeEntity> outcome) {
    if (auto* screen = view.get()) {
        if (auto* answer = outcome.model()) {
            screen->showJudgeComments(std::move(*answer));
        } else {
            screen->listFailed();
        }
    }
}

void TalentCommentsPresenter::commentPostAnswered(ApiOutcome<TalentCommentsEntity> outcome) {
    auto* screen = view.get();
    if (!screen) {
        return;
    }
    const auto* answer = outcome.model();
    if (answer && answer->status && answer->status->code == 200) {
        screen->commentPosted();
        return;
    }
    if (answer) {
        screen->commentRefused(answer->status ? answer->status->messageClient : std::string());
    } else {
        screen->commentRefused(
            outcome.failure()->kind == ApiFailure::Kind::decode ? std::string() : outcome.failure()->message);
    }
}

void TalentCommentsPresenter::judgeProbeAnswered(ApiOutcome<TalentCommentJudgeEntity> outcome) {
    auto* screen = view.get();
    if (!screen) {
        return;
    }
    if (const auto* answer = outcome.model()) {
        screen->updateJudgeTab(static_cast<std::int64_t>(answer->data.comments.size()));
    } else if (outcome.failure()->kind != ApiFailure::Kind::decode) {
        screen->updateJudgeTab(0);
    }
}

} // namespace orvo
