#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"

#include "Classes/UI/Player/ProgramVideos/ProgramVideoPresenter.hpp"

namespace orvo {

namespace {

ProgramVideoReports<ExtrasModel, ExtrasView> extrasReports() {
    return {&ExtrasView::showExtras, &ExtrasView::showExtrasLink, &ExtrasView::showExtrasEmpty,
            &ExtrasView::showSearchExtras, nullptr};
}

} // namespace

ExtrasPresenter::ExtrasPresenter(ExtrasView* view) : ProgramVideoPresenter(view, extrasReports()) {}

void ExtrasPresenter::getExtras(std::int64_t programId, std::int64_t page, std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(ExtrasApi::getExtras{programId, page, length}, listAnswer());
}

void ExtrasPresenter::getExtrasLink(std::int64_t id) {
    provider.request(ExtrasApi::getExtrasLink{id}, linkAnswer());
}

void ExtrasPresenter::searchExtraByKeyword(const std::string& keyword, std::int64_t page,
                                           std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(ExtrasApi::searchExtraByKeyword{keyword, page, length}, searchAnswer(page));
}

} // namespace orvo
