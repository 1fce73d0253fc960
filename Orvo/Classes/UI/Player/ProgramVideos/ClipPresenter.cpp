/*
 * Sends the clip list, link and search requests and routes their answers to the shared base class,
 * which is given the view's operations as a table of member pointers. Each request method first
 * announces the request to the base, then hands the provider a callback naming the matching answer
 * handler.
 */
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

ProgramVideoReports<ClipModel, ClipView> clipReports() {
    // Filled by position, so the order must follow the fields of ProgramVideoReports; the null
    // last entry means no clips are stored before they are shown.
    return {&ClipView::showClip, &ClipView::showClipLink, &ClipView::showClipEmpty, &ClipView::showSearchClip,
            nullptr};
}

} // namespace

ClipPresenter::ClipPresenter(ClipView* view) : ProgramVideoPresenter(view, clipReports()) {}

void ClipPresenter::getClip(std::int64_t programId, std::int64_t page, std::int64_t length) {
    listAsked(page);
    // The callback refers to the presenter weakly, so a pending request does not keep it alive.
    provider.request(ClipApi::getClip{programId, page, length},
                     deliver<ClipModel, AnswerReading::decoded>(platform::WeakRef<ClipPresenter>(this),
                                                                &ClipPresenter::listAnswered, askingView()));
}

void ClipPresenter::getClipLink(std::int64_t id) {
    linkAsked();
    provider.request(ClipApi::getClipLink{id},
                     deliver<GetLinkModel, AnswerReading::decoded>(
                         platform::WeakRef<ClipPresenter>(this), &ClipPresenter::linkAnswered, askingView()));
}

void ClipPresenter::searchClipByKeyword(const std::string& keyword, std::int64_t page, std::int64_t length) {
    searchAsked(page);
    // The page is sent with the request and also handed to deliver, because showSearchClip takes
    // it beside the model.
    provider.request(ClipApi::searchClipByKeyword{keyword, page, length},
                     deliver<ClipModel, AnswerReading::decoded>(platform::WeakRef<ClipPresenter>(this),
                                                                &ClipPresenter::searchAnswered, askingView(),
                                                                page));
}

} // namespace orvo
