/*
 * Requests extras lists, links and searches, leaving the handling of answers to the shared base
 * class. Every request method keeps the same order: announce the request to the base, then send it
 * with a callback bound weakly to this presenter and to the view that askingView() gives at that
 * moment.
 */
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

ProgramVideoReports<ExtrasModel, ExtrasView> extrasReports() {
    // The entries go by position: list, link, nothing to show, search page. Extras have no cache
    // step, hence the null at the end.
    return {&ExtrasView::showExtras, &ExtrasView::showExtrasLink, &ExtrasView::showExtrasEmpty,
            &ExtrasView::showSearchExtras, nullptr};
}

} // namespace

ExtrasPresenter::ExtrasPresenter(ExtrasView* view) : ProgramVideoPresenter(view, extrasReports()) {}

void ExtrasPresenter::getExtras(std::int64_t programId, std::int64_t page, std::int64_t length) {
    listAsked(page);
    provider.request(ExtrasApi::getExtras{programId, page, length},
                     deliver<ExtrasModel, AnswerReading::decoded>(platform::WeakRef<ExtrasPresenter>(this),
                                                                  &ExtrasPresenter::listAnswered,
                                                                  askingView()));
}

void ExtrasPresenter::getExtrasLink(std::int64_t id) {
    // Takes no page, unlike the list and search announcements, since a link belongs to a single
    // item.
    linkAsked();
    // The answer is decoded as GetLinkModel rather than ExtrasModel, so it needs linkAnswered as
    // its handler.
    provider.request(ExtrasApi::getExtrasLink{id}, deliver<GetLinkModel, AnswerReading::decoded>(
                                                       platform::WeakRef<ExtrasPresenter>(this),
                                                       &ExtrasPresenter::linkAnswered, askingView()));
}

void ExtrasPresenter::searchExtraByKeyword(const std::string& keyword, std::int64_t page,
                                           std::int64_t length) {
    searchAsked(page);
    // The trailing page argument travels with the callback, so results for page 3 can be reported
    // as page 3 without reading the number from the answer.
    provider.request(ExtrasApi::searchExtraByKeyword{keyword, page, length},
                     deliver<ExtrasModel, AnswerReading::decoded>(platform::WeakRef<ExtrasPresenter>(this),
                                                                  &ExtrasPresenter::searchAnswered,
                                                                  askingView(), page));
}

} // namespace orvo
