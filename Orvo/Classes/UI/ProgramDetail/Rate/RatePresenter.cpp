#include "Classes/UI/ProgramDetail/Rate/RatePresenter.hpp"

#include "Classes/UI/ProgramDetail/Rate/RateRouter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <utility>

namespace orvo {

void RatePresenter::open(RateInput input) {
    state_.programId = input.programId;
    state_.contentType = std::move(input.contentType);
    state_.programme = std::move(input.programDetailData);
    state_.typeAnalytic = input.typeAnalytic;
    opener_ = input.delegate;
}

void RatePresenter::rateTapped(const std::string& status) {
    rate(state_.programId.value_or(0), state_.contentType.value_or(""), status);
}

void RatePresenter::rate(std::int64_t id, const std::string& type, const std::string& status) {
    state_.rating = LoadState<std::string>::loading();
    if (interactor) {
        interactor->rate(id, type, status);
    }
}

void RatePresenter::getRate(std::int64_t id, const std::string& type) {
    state_.current = LoadState<std::string>::loading();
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
    if (const ApiFailure* failure = outcome.failure()) {
        state_.rating = LoadState<std::string>::failed(failure->message);
    } else if (const RateModel& model = *outcome.model(); model.status.code != 0) {
        state_.rating = LoadState<std::string>::failed(model.status.messageClient);
    } else {
        state_.rating = LoadState<std::string>::loaded(status);
    }
    auto* page = view.get();
    if (!page) {
        return;
    }
    if (const std::string* failure = state_.rating->failure()) {
        page->showFailure(*failure);
        return;
    }
    Defaults::set(DefaultsKeys::isProgramRated, std::optional<std::string>(status));
    if (auto* opener = opener_.get()) {
        opener->didChangeRate();
    }
    // Each step looks for the page again: the opener may have closed it.
    if (auto* still = view.get()) {
        still->didRate(status);
    }
    if (view.get()) {
        close();
    }
}

// The current rating is only a hint: a failed read leaves what the view shows.
void RatePresenter::rateReadAnswered(ApiOutcome<RateModel> outcome) {
    const RateModel* model = outcome.model();
    if (!model || model->status.code != 0) {
        state_.current =
            LoadState<std::string>::failed(model ? model->status.messageClient : outcome.failure()->message);
        return;
    }
    state_.current = LoadState<std::string>::loaded(model->currentStatus());
    if (auto* page = view.get()) {
        page->showRate(model->currentStatus());
    }
}

} // namespace orvo
