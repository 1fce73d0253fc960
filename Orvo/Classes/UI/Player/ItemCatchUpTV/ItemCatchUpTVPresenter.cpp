/*
 * Requests a day's schedule or a recording's link and passes the answer on to the view. Each
 * request first marks its part of `state_` as loading; the answer handler then stores the result,
 * reports it and ends with finishLoading. The result is stored before the view is looked up, so
 * the state is up to date even when the view has gone.
 */
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"

#include "Core/Network/Deliver.hpp"

#include <utility>

namespace orvo {

void ItemCatchUpTVPresenter::getSchedule(const std::string& date, const std::string& channel) {
    // Checked before anything changes: without a view the earlier schedule state stays as it was.
    auto* page = view();
    if (!page) {
        return;
    }
    state_.schedule = LoadState<ScheduleModel>::loading();
    page->startLoading();
    // The weak reference keeps a pending request from holding the presenter alive.
    provider.request(ItemCatchUpTVApi::schedule{date, channel},
                     deliver<ScheduleModel>(platform::WeakRef<ItemCatchUpTVPresenter>(this),
                                            &ItemCatchUpTVPresenter::scheduleAnswered));
}

void ItemCatchUpTVPresenter::scheduleAnswered(ApiOutcome<ScheduleModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        state_.schedule = LoadState<ScheduleModel>::failed(failure->message);
    } else {
        state_.schedule = LoadState<ScheduleModel>::loaded(std::move(*outcome.model()));
    }
    // Looked up afresh, since the view may have gone while the request was running.
    auto* page = view();
    if (!page) {
        return;
    }
    if (const auto* schedule = state_.schedule.value()) {
        page->getScheduleSuccess(*schedule);
    } else {
        page->showMessage(*state_.schedule.failure());
    }
    page->finishLoading();
}

void ItemCatchUpTVPresenter::getLink(std::int64_t id) {
    state_.link = LoadState<GetLinkModel>::loading();
    // Read as decoded, a refusal still arrives as a model, so linkAnswered has to check the status
    // itself.
    provider.request(ItemCatchUpTVApi::getLink{id}, deliver<GetLinkModel, AnswerReading::decoded>(
                                                        platform::WeakRef<ItemCatchUpTVPresenter>(this),
                                                        &ItemCatchUpTVPresenter::linkAnswered));
}

void ItemCatchUpTVPresenter::linkAnswered(ApiOutcome<GetLinkModel> outcome) {
    const GetLinkModel* link = outcome.model();
    if (!link) {
        state_.link = LoadState<GetLinkModel>::failed(outcome.failure()->message);
    } else if (!link->isSuccess()) {
        state_.link = LoadState<GetLinkModel>::failed(link->status ? link->status->messageClient : "");
    } else {
        // Copied, not moved: `link` points into `outcome` and is read again below for the view.
        state_.link = LoadState<GetLinkModel>::loaded(*link);
    }
    auto* page = view();
    if (!page) {
        return;
    }
    // The same three cases as above, but the view hears a missing model through showMessage and a
    // refusal through getLinkFailure, although the state holds both as failed.
    if (!link) {
        page->showMessage(*state_.link.failure());
    } else if (link->isSuccess()) {
        page->getLinkSuccess(*link);
    } else if (link->status) {
        page->getLinkFailure(link->status->code, link->status->messageClient);
    } else {
        page->getLinkFailure(0, "");
    }
    page->finishLoading();
}

} // namespace orvo
