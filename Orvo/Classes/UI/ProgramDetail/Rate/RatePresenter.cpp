#include "Classes/UI/ProgramDetail/Rate/RatePresenter.hpp"

#include "Classes/UI/ProgramDetail/Rate/RateRouter.hpp"

namespace orvo {

void RatePresenter::rate(std::int64_t id, const std::string& type, const std::string& status) {
    if (interactor) {
        interactor->rate(id, type, status);
    }
}

void RatePresenter::getRate(std::int64_t id, const std::string& type) {
    if (interactor) {
        interactor->getRate(id, type);
    }
}

void RatePresenter::close() {
    if (router) {
        router->dismiss();
    }
}

void RatePresenter::rateAnswered(const std::string& status, ApiOutcome<RateModel> outcome) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    if (const ApiFailure* failure = outcome.failure()) {
        page->showFailure(failure->message);
    } else if (const RateModel& model = *outcome.model(); model.status.code != 0) {
        page->showFailure(model.status.messageClient);
    } else {
        page->didRate(status);
    }
}

// The current rating is only a hint: a failed read leaves what the view shows.
void RatePresenter::rateReadAnswered(ApiOutcome<RateModel> outcome) {
    const RateModel* model = outcome.model();
    auto* page = view.get();
    if (page && model && model->status.code == 0) {
        page->showRate(model->currentStatus());
    }
}

} // namespace orvo
