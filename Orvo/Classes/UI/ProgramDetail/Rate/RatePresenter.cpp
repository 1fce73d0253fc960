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

void RatePresenter::rateStored(const std::string& status) {
    if (auto* page = view.get()) {
        page->didRate(status);
    }
}

void RatePresenter::rateFailed(const ApiFailure& failure) {
    if (auto* page = view.get()) {
        page->showFailure(failure.message);
    }
}

void RatePresenter::rateRead(const std::string& status) {
    if (auto* page = view.get()) {
        page->showRate(status);
    }
}

// The current rating is only a hint: a failed read leaves what the view shows.
void RatePresenter::rateReadFailed(const ApiFailure&) {}

} // namespace orvo
