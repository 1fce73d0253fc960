#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemViewPresenter.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

constexpr std::int64_t kEndOfList = 1;

void reportPage(ExclusiveItemView& view, ApiOutcome<ExclusiveModel>& outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        view.showFailure(failure->message);
        return;
    }
    const ExclusiveModel& model = *outcome.model();
    if (model.status.code == kEndOfList) {
        view.didReachLastPage();
    } else if (model.status.code != 0) {
        view.showFailure(model.status.messageClient);
    } else {
        view.didGetExclusiveItem(model);
    }
}

} // namespace

void ExclusiveItemViewPresenter::getExclusiveItem(const std::string& type, std::int64_t page,
                                                  std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(
        ExclusiveItemViewApi::exclusiveItem{type, page, length},
        deliver<ExclusiveModel, AnswerReading::decoded>(platform::WeakRef<ExclusiveItemViewPresenter>(this),
                                                        &ExclusiveItemViewPresenter::exclusiveItemAnswered));
}

void ExclusiveItemViewPresenter::exclusiveItemAnswered(ApiOutcome<ExclusiveModel> outcome) {
    auto* page = view();
    if (page == nullptr) {
        return;
    }
    reportPage(*page, outcome);
    if (auto* still = view()) {
        still->finishLoading();
    }
}

} // namespace orvo
