/*
 * Keeps what the player must remember between links: the kind, the item, the current link, the
 * host's next and previous choice and the position to resume from. A handed link clears the old
 * choices, resumeSeek() gives its start position once, and sessionEnded() posts how far it was
 * watched and clears the link. It draws nothing itself; callers read its answers and act on them.
 */
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"

#include "Classes/UI/Player/NPlayer/NPlayerControls.hpp"
#include "ScreenKit/Helpers/PlayerHelper.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace orvo {

namespace {

// The resume position a first start seeks to: the watch position when it is past 0:05, else 0:05.
constexpr std::int64_t kFirstStartSeconds = 5;

bool isLiveKind(NPlayerType type) {
    return type == NPlayerType::liveTv || type == NPlayerType::liveEvent;
}

} // namespace

// The fields are copied out before the input is moved, since they would be unreliable afterwards.
void NPlayerPresenter::open(NPlayerInput input) {
    state_.kind = input.kind;
    state_.itemId = input.itemId;
    state_.title = input.title;
    state_.opened = std::move(input);
}

NPlayerStart NPlayerPresenter::startOnLoad() const {
    if (state_.kind != NPlayerType::other) {
        return NPlayerStart::host;
    }
    // A missing id is not equal to 0, so it leads to the content link.
    return state_.itemId == std::optional<std::int64_t>(0) ? NPlayerStart::plainAddress
                                                           : NPlayerStart::contentLink;
}

// The id is always replaced, even by nothing, while a missing title leaves the earlier one.
void NPlayerPresenter::nameItem(std::optional<std::int64_t> id, std::optional<std::string> title) {
    state_.itemId = id;
    if (title) {
        state_.title = std::move(title);
    }
}

void NPlayerPresenter::linkHanded(GetLinkModel link, std::optional<std::string> clusterName) {
    state_.link = std::move(link);
    state_.clusterName = std::move(clusterName);
    addressHanded();
}

// A host's next and previous choice must follow this call, which would otherwise erase it.
void NPlayerPresenter::addressHanded() {
    state_.hostNextPrev.reset();
    state_.loadingKind.reset();
    state_.resume.reset();
}

void NPlayerPresenter::linkLoading(NPlayerType kind) {
    state_.loadingKind = kind;
}

// Leaves the host's choice in place, so one made while the link was loading reaches
// controlsNextPrev() under the new kind.
void NPlayerPresenter::linkItemSet(NPlayerType kind) {
    state_.loadingKind.reset();
    state_.kind = kind;
}

void NPlayerPresenter::stopped(NPlayerType kind) {
    addressHanded();
    state_.kind = kind;
}

// Answers once per session, until sessionEnded() clears the flag; live kinds get nothing. A watch
// position of 120 gives 120, while 3 or none gives 5.
std::optional<std::int64_t> NPlayerPresenter::resumeSeek() {
    if (state_.resumeSeeked || isLiveKind(state_.kind)) {
        return std::nullopt;
    }
    state_.resumeSeeked = true;
    const auto& data = state_.link ? state_.link->data : std::nullopt;
    const std::int64_t watched = data ? data->lastDuration.value_or(0) : 0;
    return watched > kFirstStartSeconds ? watched : kFirstStartSeconds;
}

void NPlayerPresenter::sessionEnded(double seconds, bool away) {
    const std::int64_t position = std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0;
    // The check guarantees the link, its data, id and content type, which are dereferenced below.
    if (postsWatchPosition()) {
        const auto& data = *state_.link->data;
        if (interactor) {
            interactor->postHistory(*data.id, *data.contentType, position);
        }
        if (away) {
            // Copied before the link is cleared below, with the new position written into the copy
            // so that resumeSeek() can return to it once that link is handed back.
            NPlayerResume resume{*state_.link, state_.kind, state_.clusterName, state_.hostNextPrev};
            resume.link.data->lastDuration = position;
            state_.resume = std::move(resume);
        }
    }
    state_.link.reset();
    state_.resumeSeeked = false;
}

bool NPlayerPresenter::postsWatchPosition() const {
    const auto* data = state_.link && state_.link->data ? &*state_.link->data : nullptr;
    return data && data->id && data->contentType;
}

// Leaving with nothing to post counts as merely being covered.
NPlayerDisappearance NPlayerPresenter::sessionOnDisappear(NPlayerDisappearance disappearance) const {
    if (disappearance == NPlayerDisappearance::away && !postsWatchPosition()) {
        return NPlayerDisappearance::covered;
    }
    return disappearance;
}

// Empties the stored value, so a resume is used at most once.
std::optional<NPlayerResume> NPlayerPresenter::takeResume() {
    return std::exchange(state_.resume, std::nullopt);
}

// Judged by the kind being loaded, if there is one. True means the choice can be shown now; during
// loading it is kept but the answer is false.
bool NPlayerPresenter::nextPrevChosen(bool showNext, bool showPrev) {
    if (!NPlayerControls::allowsNextPrev(state_.loadingKind.value_or(state_.kind))) {
        return false;
    }
    state_.hostNextPrev = std::make_pair(showNext, showPrev);
    return !state_.loadingKind;
}

std::optional<std::pair<bool, bool>> NPlayerPresenter::controlsNextPrev() const {
    return NPlayerControls::allowsNextPrev(state_.kind) ? state_.hostNextPrev : std::nullopt;
}

void NPlayerPresenter::fetchAdsDuration() {
    if (interactor) {
        interactor->fetchAdsDuration();
    }
}

void NPlayerPresenter::adsDurationFetched(const AdsDurationEntity& entity) {
    if (entity.status.code != 0) {
        return;
    }
    // Only the first reload entry counts, and without one the interval becomes 0. The answer is in
    // milliseconds: 30000 is stored as 30 seconds.
    double milliseconds = 0;
    for (const auto& entry : entity.data.value_or(std::vector<AdsDurationEntityModel>{})) {
        if (entry.code == AdsDurationType::reload) {
            milliseconds = entry.duration.value_or(0);
            break;
        }
    }
    PlayerHelper::shared().adsBannerReloadInterval = milliseconds / 1000;
}

} // namespace orvo
