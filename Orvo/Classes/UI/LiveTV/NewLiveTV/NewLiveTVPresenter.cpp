/*
 * Keeps the page's state and judges each answer before the page hears of it. Taps change the state
 * here and the page reads it back through state(). An accepted schedule is stored, with its tab,
 * day marks and programmes, before the page is told, because the page redraws from the state. Link
 * answers leave the state alone and go on to the player.
 */
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVPresenter.hpp"

#include "Classes/UI/LiveTV/NewLiveTV/Model/LiveFlagPass.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVChannelTable.hpp"
#include "Core/Network/ApiFailure.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>

namespace orvo {

void NewLiveTVPresenter::loadChannel(const std::string& tabName) {
    const auto entry = newLiveTVChannel(tabName);
    if (!entry || !interactor) {
        return;
    }
    interactor->getSchedule(entry->number);
    if (interactor) {
        interactor->getLiveLink(entry->number);
    }
}

void NewLiveTVPresenter::getCatchUpLink(std::int64_t id, const std::string& title) {
    if (interactor) {
        interactor->getCatchUpLink(id, title);
    }
}

bool NewLiveTVPresenter::selectTab(int index) {
    if (index < 0 || index >= static_cast<int>(kNewLiveTVChannels.size())) {
        return false;
    }
    // Index 2 is the tab "Pelo", which loadChannel turns into channel number 3. Only the tab mark
    // changes here; days and programmes wait for the schedule answer.
    loadChannel(std::string(kNewLiveTVChannels[static_cast<std::size_t>(index)].tabName));
    state_.channel = {};
    state_.channel[static_cast<std::size_t>(index)] = true;
    return true;
}

bool NewLiveTVPresenter::selectDay(int index) {
    const auto* schedule = state_.schedule.value();
    if (!schedule || index < 0 || index >= static_cast<int>(schedule->data.size())) {
        return false;
    }
    state_.markedDays.assign(state_.markedDays.size(), false);
    if (index < static_cast<int>(state_.markedDays.size())) {
        state_.markedDays[static_cast<std::size_t>(index)] = true;
    }
    showDay(schedule->data[static_cast<std::size_t>(index)]);
    return true;
}

// Fills both lists from the same day, so they keep equal length and one row number is valid in
// either. The page counts its rows by playingMarks, while selectProgramme checks against
// programmes.
void NewLiveTVPresenter::showDay(const NewLiveTVDatum& day) {
    state_.programmes = day.epg;
    state_.playingMarks.clear();
    for (const auto& programme : day.epg) {
        state_.playingMarks.push_back(programme.live);
    }
}

bool NewLiveTVPresenter::selectProgramme(int row) {
    if (row < 0 || row >= static_cast<int>(state_.programmes.size())) {
        return false;
    }
    for (std::size_t i = 0; i < state_.playingMarks.size(); ++i) {
        // Tests whether a flag is present, not whether it is true. Marks of false, true, absent
        // become true, false, absent when row 0 is tapped; tapping row 2 gives false, false,
        // absent.
        if (state_.playingMarks[i]) {
            state_.playingMarks[i] = static_cast<int>(i) == row;
        }
    }
    const auto& programme = state_.programmes[static_cast<std::size_t>(row)];
    getCatchUpLink(programme.id, programme.title);
    return true;
}

std::optional<bool> NewLiveTVPresenter::togglePlaying(int row) {
    // A false mark and an absent one are refused alike, so `playing` flips only through the row
    // marked true.
    if (row < 0 || row >= static_cast<int>(state_.playingMarks.size()) ||
        !state_.playingMarks[static_cast<std::size_t>(row)].value_or(false)) {
        return std::nullopt;
    }
    state_.playing = !state_.playing;
    return state_.playing;
}

void NewLiveTVPresenter::scheduleAnswered(NewLiveTVChannelFlags channelFlags,
                                          ApiOutcome<NewLiveTVEntityModel> outcome) {
    const NewLiveTVEntityModel* model = outcome.model();
    // The meta block is judged before the status code, so an answer that fails both shows the
    // internal error and not its client text.
    if (model && !model->isMetaNull()) {
        std::printf("NewLiveTV: meta: Wrong type for JSONNull\n");
        state_.schedule = LoadState<NewLiveTVEntityModel>::failed(kInternalError);
    } else if (model && model->status.code != 0) {
        state_.schedule = LoadState<NewLiveTVEntityModel>::failed(model->status.messageClient);
    } else if (model) {
        state_.schedule = LoadState<NewLiveTVEntityModel>::loaded(applyLiveFlagPass(*model));
        state_.channel = channelFlags;
        const auto& days = state_.schedule.value()->data;
        state_.markedDays.clear();
        for (const auto& day : days) {
            // Each day gets an entry, so positions match the schedule's days. With days 0 and 2
            // active both are marked, but the second showDay replaces the first and day 2's
            // programmes stay.
            state_.markedDays.push_back(day.active);
            if (day.active) {
                showDay(day);
            }
        }
    } else {
        state_.schedule = LoadState<NewLiveTVEntityModel>::failed(outcome.failure()->message);
    }
    if (const auto* failure = state_.schedule.failure()) {
        showError(*failure);
    } else if (auto* page = view.get()) {
        page->showSchedule(*state_.schedule.value(), state_.channel);
    }
}

// The pointer returned points into `outcome`, so it is valid only as long as the caller's answer
// lives; both callers use it before their own parameter ends.
const GetLinkModel* NewLiveTVPresenter::playable(const ApiOutcome<GetLinkModel>& outcome,
                                                 const std::optional<std::string>& missingStatus) {
    if (const auto* failure = outcome.failure()) {
        showError(failure->message);
        return nullptr;
    }
    const GetLinkModel& link = *outcome.model();
    if (!link.status) {
        if (missingStatus) {
            showError(*missingStatus);
        }
        return nullptr;
    }
    if (link.status->code != 0) {
        showError(link.status->messageClient);
        return nullptr;
    }
    return &link;
}

void NewLiveTVPresenter::liveLinkAnswered(ApiOutcome<GetLinkModel> outcome) {
    const GetLinkModel* link = playable(outcome, std::nullopt);
    // A link without data has no stream to play: the player keeps what it plays.
    if (auto* page = view.get(); page && link && link->data) {
        page->playLink(true, "", link->data->id, *link);
    }
}

void NewLiveTVPresenter::catchUpLinkAnswered(const std::string& title, ApiOutcome<GetLinkModel> outcome) {
    const GetLinkModel* link = playable(outcome, std::string());
    // Unlike the live case, a link without data is still handed to the player.
    if (auto* page = view.get(); page && link) {
        page->playLink(false, title, link->data ? link->data->id.value_or(0) : 0, *link);
    }
}

void NewLiveTVPresenter::showError(const std::string& message) {
    if (auto* page = view.get()) {
        page->showError(message);
    }
}

} // namespace orvo
