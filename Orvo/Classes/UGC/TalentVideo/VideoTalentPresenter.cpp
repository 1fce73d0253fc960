/*
 * Drives the short-video feed between the page, the interactor and the stored state. `open` must
 * run before `viewLoaded`, because the stored source decides which request is made or whether the
 * opener's list is used. Answers are written to the state first and the page is told to draw
 * afterwards, since it reads its videos from there. Likes and follows change the shown videos
 * before the request goes out, and the answer methods reverse them on failure or refusal.
 */
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentRouter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace orvo {

namespace {

// The feed asks for one page of this many videos.
constexpr std::int64_t kFeedLength = 100;

using VideoList = std::vector<VideoTalentEntityModel>;

// The count text moved by `delta`; a text that is not a whole number stays as it is.
std::string movedCount(const std::string& text, std::int64_t delta) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // Tested before the parse result, because `from_chars` reports an error for an empty range.
    // Empty text counts as 0, so a like turns it into "1".
    if (text.empty()) {
        value = 0;
    } else if (error != std::errc() || last != end) {
        // Parsing stops at the first character that is no digit: "1.2K" reads 1 and stops at the
        // dot, so `last != end` and the text is kept.
        return text;
    }
    // Clamped at zero: -1 applied to "0" gives max(0, -1), so "0" stays.
    return std::to_string(std::max<std::int64_t>(0, value + delta));
}

// Whether a like or follow answer's status accepts the change (no status block counts as accepted).
bool accepted(const std::optional<StatusModel>& status) {
    return !status || status->code == 200 || status->code == 201;
}

// Empty without a status block; the restore methods show no snackbar for an empty message.
std::string messageOf(const std::optional<StatusModel>& status) {
    return status ? status->messageClient : std::string();
}

} // namespace

// The answer methods rely on nullopt meaning success, because they dereference `outcome.model()`
// right after it.
template <class Model>
std::optional<std::string> VideoTalentPresenter::failureOf(const ApiOutcome<Model>& outcome) {
    const ApiFailure* failure = outcome.failure();
    if (!failure) {
        return std::nullopt;
    }
    if (failure->kind != ApiFailure::Kind::decode) {
        if (auto* feed = view.get()) {
            feed->hideLoading();
            feed->showError(failure->message);
        }
    }
    return failure->message;
}

void VideoTalentPresenter::open(VideoTalentInput input) {
    state_.videoMetadata = std::move(input.videoMetadata);
    state_.videoID = input.videoID;
    state_.categoryID = input.categoryID;
    state_.videoIndex = input.videoIndex;
    state_.videoType = std::move(input.videoType);
    state_.clusterName = std::move(input.clusterName);
    state_.isFromMainPillar = input.isFromMainPillar;
}

void VideoTalentPresenter::viewLoaded() {
    auto* feed = view.get();
    if (feed) {
        feed->hideLoading();
    }
    const std::int64_t id = state_.videoID.value_or(0);
    const std::string source = state_.videoType.value_or("");
    // These two sources send no request, so this branch comes before the interactor test. The list
    // is already in `videoMetadata`, and the page calls `handedListDue` back to show it.
    if (source == "home" || source == "profile") {
        if (feed) {
            feed->deferHandedList();
        }
        return;
    }
    if (!interactor) {
        return;
    }
    if (source == "competition") {
        interactor->requestCompetitionVideos(id, 1, kFeedLength);
    } else if (source == "user") {
        interactor->requestUserVideos(id, 1, kFeedLength);
    } else if (state_.isSingleVideo()) {
        // The answer to this one lands in `state_.video`; the other requests here fill
        // `state_.videos`.
        interactor->requestPlayVideo(id);
    } else {
        // The source text itself is the query: "dance" searches for "dance". The search starts at
        // page 0, the two lists above at page 1.
        interactor->requestSearchVideos(source, 0, kFeedLength);
    }
}

void VideoTalentPresenter::handedListDue() {
    // Copied, not moved: `videoMetadata` keeps the list as it was handed over, while later likes
    // and follows change only `videos`.
    state_.videos = LoadState<VideoList>::loaded(state_.videoMetadata.value_or(VideoList{}));
    if (auto* feed = view.get()) {
        feed->drawFeed(state_.videoIndex.value_or(0));
    }
}

void VideoTalentPresenter::cellShown(std::int64_t row) {
    const VideoTalentEntityModel* shown = state_.videoAt(row);
    const std::int64_t id = shown ? shown->videoID : 0;
    // Overwrites the entry of an earlier view, so a row that comes back on screen is requested
    // again and starts from loading.
    state_.views.insert_or_assign(id, LoadState<VideoViewEntity>::loading());
    if (interactor) {
        interactor->requestView(id);
    }
}

void VideoTalentPresenter::videoFinished(std::int64_t row) {
    auto* feed = view.get();
    if (!feed) {
        return;
    }
    // With 3 items, row 1 gives 2 >= 3, which is false, so row 2 is drawn; row 2 gives 3 >= 3 and
    // leaves. A single video counts as 1 item, so row 0 leaves at once.
    if (row + 1 >= state_.numberOfItems()) {
        feed->leaveToRoot();
    } else {
        feed->drawRow(row + 1);
    }
}

// Has a side effect: a false result has already drawn the prompt, so call it only in answer to a
// tap.
bool VideoTalentPresenter::signedIn() {
    if (ProfileStore::read()) {
        return true;
    }
    if (auto* feed = view.get()) {
        feed->drawSignInPrompt();
    }
    return false;
}

void VideoTalentPresenter::likeTapped(std::int64_t videoID, const std::string& type) {
    if (!signedIn()) {
        return;
    }
    // Done before sending, so the heart and count react at once. Any `type` other than "like" is
    // applied as an unlike.
    applyLike(videoID, type == "like");
    state_.likes.insert_or_assign(videoID, LoadState<VideoLikeEntity>::loading());
    if (interactor) {
        interactor->requestLike(videoID, type);
    }
}

void VideoTalentPresenter::followTapped(std::int64_t userID, bool follow) {
    if (!signedIn()) {
        return;
    }
    applyFollow(userID, follow);
    state_.follows.insert_or_assign(userID, LoadState<VideoTalentEntity>::loading());
    if (!interactor) {
        return;
    }
    if (follow) {
        interactor->requestFollow(userID);
    } else {
        interactor->requestUnfollow(userID);
    }
}

void VideoTalentPresenter::commentsTapped(std::int64_t videoID, std::int64_t competitionID) {
    if (!signedIn()) {
        return;
    }
    if (auto* feed = view.get()) {
        feed->drawComments(videoID, competitionID);
    }
}

void VideoTalentPresenter::voteTapped(std::int64_t contestantID, std::int64_t competitionID,
                                      std::int64_t userID, std::int64_t videoID) {
    // The sign-in test stands first, so a signed-out viewer gets the prompt even when there is no
    // router.
    if (!signedIn() || !router) {
        return;
    }
    const std::string token = Defaults::get(DefaultsKeys::loginNew).value_or("");
    state_.voteAddress = router->openVote(contestantID, competitionID, userID, videoID, token).address;
}

void VideoTalentPresenter::commentTotalReported(std::int64_t videoID, std::int64_t total) {
    changeVideos([videoID, total](VideoTalentEntityModel& item) {
        if (item.videoID == videoID) {
            item.comments = std::to_string(total);
        }
    });
    // The cells were already redrawn by `changeVideos`; this second draw also resumes the playback
    // that `drawComments` paused.
    if (auto* feed = view.get()) {
        feed->drawCommentTotals();
    }
}

// Each loaded value is copied, changed and stored as a new loaded state; a state without a value
// is skipped. `change` runs on every video of the list, so it must test the id itself. Pointers
// taken earlier from `videoAt` must not be used after this call.
void VideoTalentPresenter::changeVideos(const std::function<void(VideoTalentEntityModel&)>& change) {
    if (const auto* one = state_.video.value(); one && *one) {
        auto changed = **one;
        change(changed);
        state_.video = LoadState<std::optional<VideoTalentEntityModel>>::loaded(std::move(changed));
    }
    if (const auto* list = state_.videos.value()) {
        auto changed = *list;
        std::for_each(changed.begin(), changed.end(), change);
        state_.videos = LoadState<VideoList>::loaded(std::move(changed));
    }
    if (auto* feed = view.get()) {
        feed->drawVisibleCells();
    }
}

void VideoTalentPresenter::applyLike(std::int64_t videoID, bool like) {
    changeVideos([videoID, like](VideoTalentEntityModel& item) {
        // The `isLikes` test keeps the count right when the same like is applied twice: "9"
        // becomes "10" the first time and stays "10" the second.
        if (item.videoID == videoID && item.isLikes != like) {
            item.isLikes = like;
            item.likes = movedCount(item.likes, like ? 1 : -1);
        }
    });
}

void VideoTalentPresenter::applyFollow(std::int64_t userID, bool following) {
    changeVideos([userID, following](VideoTalentEntityModel& item) {
        // Matched by author, so all the loaded videos of that author change together.
        if (item.author.userID == userID) {
            item.author.following = following;
        }
    });
}

void VideoTalentPresenter::restoreLike(std::int64_t videoID, const std::string& type,
                                       const std::string& message) {
    // The opposite of what `likeTapped` applied: a refused "like" applies false, and "10" goes
    // back to "9".
    applyLike(videoID, type != "like");
    // Failed requests pass an empty message and are undone silently; a refusal brings the
    // service's own text.
    if (auto* feed = view.get(); feed && !message.empty()) {
        feed->drawSnackbar(message, "", 0);
    }
}

void VideoTalentPresenter::restoreFollow(std::int64_t userID, bool follow, const std::string& message) {
    applyFollow(userID, !follow);
    if (auto* feed = view.get(); feed && !message.empty()) {
        feed->drawSnackbar(message, "", 0);
    }
}

void VideoTalentPresenter::followAnswered(std::int64_t userID, bool follow,
                                          ApiOutcome<VideoTalentEntity> outcome) {
    if (auto failure = failureOf(outcome)) {
        state_.follows.insert_or_assign(userID, LoadState<VideoTalentEntity>::failed(*failure));
        restoreFollow(userID, follow, "");
        return;
    }
    const VideoTalentEntity& answer = *outcome.model();
    state_.follows.insert_or_assign(userID, LoadState<VideoTalentEntity>::loaded(answer));
    auto* feed = view.get();
    if (!feed) {
        return;
    }
    feed->hideLoading();
    if (!accepted(answer.status)) {
        restoreFollow(userID, follow, messageOf(answer.status));
    } else if (!follow) {
        feed->drawToast(messageOf(answer.status));
    } else {
        // Code 201 gets the fixed text, code 200 the message sent by the service.
        const bool created = answer.status && answer.status->code == 201;
        feed->drawSnackbar(created ? "User has been followed" : messageOf(answer.status), "", 0);
    }
}

void VideoTalentPresenter::viewAnswered(std::int64_t videoID, ApiOutcome<VideoViewEntity> outcome) {
    if (auto failure = failureOf(outcome)) {
        state_.views.insert_or_assign(videoID, LoadState<VideoViewEntity>::failed(*failure));
        return;
    }
    state_.views.insert_or_assign(videoID, LoadState<VideoViewEntity>::loaded(*outcome.model()));
    if (auto* feed = view.get()) {
        feed->hideLoading();
        const auto& status = outcome.model()->status;
        std::printf("%lld\n", static_cast<long long>(status ? status->code : 0));
    }
}

void VideoTalentPresenter::likeAnswered(std::int64_t videoID, const std::string& type,
                                        ApiOutcome<VideoLikeEntity> outcome) {
    if (auto failure = failureOf(outcome)) {
        state_.likes.insert_or_assign(videoID, LoadState<VideoLikeEntity>::failed(*failure));
        restoreLike(videoID, type, "");
        return;
    }
    const VideoLikeEntity& answer = *outcome.model();
    state_.likes.insert_or_assign(videoID, LoadState<VideoLikeEntity>::loaded(answer));
    auto* feed = view.get();
    if (!feed) {
        return;
    }
    feed->hideLoading();
    if (!accepted(answer.status)) {
        restoreLike(videoID, type, messageOf(answer.status));
    } else if (answer.data && answer.data->type == "like") {
        // The wording follows the type in the answer, not the one that was requested.
        feed->drawSnackbar("Liked Video", "ic_ugc_add_like", 28);
    } else {
        feed->drawSnackbar("Unliked Video", "ic_ugc_love", 24);
    }
}

void VideoTalentPresenter::videosAnswered(ApiOutcome<VideoTalentEntity> outcome) {
    if (auto failure = failureOf(outcome)) {
        state_.videos = LoadState<VideoList>::failed(*failure);
        return;
    }
    auto& list = outcome.model()->data;
    // Worked out before the list is moved into the state, since a moved-from list can no longer
    // tell whether it had videos.
    const bool empty = !list || list->empty();
    state_.videos = LoadState<VideoList>::loaded(empty ? VideoList{} : std::move(*list));
    if (auto* feed = view.get()) {
        feed->hideLoading();
        if (empty) {
            feed->drawEmpty();
        } else {
            feed->drawFeed(state_.videoIndex.value_or(0));
        }
    }
}

void VideoTalentPresenter::videoAnswered(ApiOutcome<VideoTalentEntityObject> outcome) {
    if (auto failure = failureOf(outcome)) {
        state_.video = LoadState<std::optional<VideoTalentEntityModel>>::failed(*failure);
        return;
    }
    // An answer without a video is stored as loaded too: the feed still counts one item, and
    // `videoAt` gives null for it.
    state_.video = LoadState<std::optional<VideoTalentEntityModel>>::loaded(std::move(outcome.model()->data));
    if (auto* feed = view.get()) {
        feed->drawFeed(0);
    }
}

} // namespace orvo
