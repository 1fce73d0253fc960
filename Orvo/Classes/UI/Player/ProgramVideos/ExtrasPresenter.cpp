#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"

#include "Classes/UI/Player/ProgramVideos/ProgramVideoAnswers.hpp"

namespace orvo {

namespace {

ProgramVideoReports<ExtrasModel, ExtrasView> extrasReports() {
    return {&ExtrasView::showExtras, &ExtrasView::showExtrasLink, &ExtrasView::showExtrasEmpty,
            &ExtrasView::showSearchExtras, nullptr};
}

} // namespace

void ExtrasPresenter::getExtras(std::int64_t programId, std::int64_t page, std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(ExtrasApi::getExtras{programId, page, length}, listAnswer(view(), extrasReports()));
}

void ExtrasPresenter::getExtrasLink(std::int64_t id) {
    provider.request(ExtrasApi::getExtrasLink{id}, linkAnswer(view(), extrasReports()));
}

void ExtrasPresenter::searchExtraByKeyword(const std::string& keyword, std::int64_t page,
                                           std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(ExtrasApi::searchExtraByKeyword{keyword, page, length},
                     searchAnswer(view(), page, extrasReports()));
}

} // namespace orvo
