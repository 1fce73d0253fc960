/*
 * Handles the taps on a short-video cell's buttons. Each handler first looks up the cell and does
 * nothing if it is gone, then logs an analytics event where the action has one and passes the work
 * to the feed that hosts the cell. The feed may be missing too, in which case the event is still
 * logged. Likes are also drawn at once, without waiting for an answer from the feed.
 */
#include "Classes/UGC/TalentVideo/VideoCellActions.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UGC/TalentVideo/VideoCellHost.hpp"
#include "Classes/UGC/TalentVideo/VideoCellPlayback.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewProtocol.hpp"
#include "Classes/UGC/TalentVideo/VideoShare.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>
#include <charconv>
#include <string>

namespace orvo {

namespace {

// A count text as a number: an empty or non-decimal text counts as 0.
std::int64_t countValue(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "1.2K" would read as 1;
    // requiring the whole text to be used makes it 0. A number too large for 64 bits also gives 0.
    return error == std::errc() && last == end ? value : 0;
}

} // namespace

VideoCellActions::VideoCellActions(VideoCellHost* cell) : cell_(cell) {}

void VideoCellActions::profileTapped() {
    auto* cell = cell_.get();
    if (!cell) {
        return;
    }
    const auto values = cell->eventValues();
    AnalyticManager::shared().logZapContentProfilePhotoClicked(values[0], values[1], values[3]);
    if (auto* host = cell->feed()) {
        // Without a video the feed is still called, with user 0.
        host->openUserProfile(cell->video() ? cell->video()->author.userID : 0);
    }
}

void VideoCellActions::followTapped(platform::UIButton& sender) {
    auto* cell = cell_.get();
    if (!cell) {
        return;
    }
    if (ProfileStore::read()) {
        sender.setSelected(!sender.isSelected());
        // A selected button is hidden, so the tap that selects it also takes it off the cell.
        sender.setHidden(sender.isSelected());
    } else if (auto* screen = dynamic_cast<platform::UIViewController*>(cell->feed())) {
        showCustomDialog(*screen, kSignInMessage);
    }
    const auto& video = cell->video();
    if (!video) {
        return;
    }
    const std::string userID = std::to_string(video->author.userID);
    // The video's own flag picks the request, not the button state flipped above; this handler
    // does not change the flag.
    if (video->author.following) {
        AnalyticManager::shared().logZapUnfollowedClicked(userID, "video-detail");
        if (auto* host = cell->feed()) {
            host->unfollowUser(video->author.userID);
        }
    } else {
        AnalyticManager::shared().logZapFollowedClicked(userID, "video-detail");
        if (auto* host = cell->feed()) {
            host->followUser(video->author.userID);
        }
    }
}

void VideoCellActions::likeTapped(platform::UIButton& sender) {
    auto* cell = cell_.get();
    if (!cell || !cell->video()) {
        return;
    }
    const auto& video = *cell->video();
    const std::int64_t count = countValue(video.likes);
    if (!ProfileStore::read()) {
        // The feed is known here by its host interface, so the dialog appears only if that object
        // is also a view controller; a missing feed casts to null and shows nothing.
        if (auto* screen = dynamic_cast<platform::UIViewController*>(cell->feed())) {
            showCustomDialog(*screen, kSignInMessage);
        }
        return;
    }
    // The button holds the current state, because the video's isLikes keeps its loaded value while
    // the user taps back and forth.
    const bool like = !sender.isSelected();
    // The count the service gave already holds the viewer's own like when the video came liked.
    const std::int64_t shown = count + (like ? 1 : 0) - (video.isLikes ? 1 : 0);
    // With likes "12" on a video that came liked, unliking shows 12 + 0 - 1 = 11 and liking again
    // 12 + 1 - 1 = 12. On one that came unliked, the first tap shows 13 and the next 12.
    if (auto* label = cell->outlets().videoLikeLabel.get()) {
        // A count text read as 0 on a video that came liked would give -1 after unliking, hence
        // the floor at 0.
        label->setText(std::to_string(std::max<std::int64_t>(shown, 0)));
    }
    sender.setSelected(like);
    sender.setImage(VideoCollectionViewCell::icon(like ? "ic_ugc_is_love" : "ic_ugc_love"));
    // Taken before the feed is told, so the event describes the video as it was at the tap.
    const auto values = cell->eventValues();
    if (auto* host = cell->feed()) {
        host->likeVideo(video.videoID, cell->row().value_or(0), like ? "like" : "unlike");
    }
    if (like) {
        AnalyticManager::shared().logZapLikedClicked(values[0], values[1], values[2], values[3], values[4],
                                                     values[5]);
    } else {
        AnalyticManager::shared().logZapUnlikedClicked(values[0], values[1], values[2], values[3], values[4],
                                                       values[5]);
    }
}

void VideoCellActions::commentTapped() {
    auto* cell = cell_.get();
    if (!cell) {
        return;
    }
    const auto& video = cell->video();
    const auto values = cell->eventValues();
    AnalyticManager::shared().logZapCommentClicked(values[0], values[1], values[2], values[3], values[4],
                                                   values[5], video ? video->comments : "N/A");
    if (auto* host = cell->feed()) {
        host->openComments(video ? video->videoID : 0, video ? video->competition.competitionID : 0);
    }
}

void VideoCellActions::shareTapped() {
    auto* cell = cell_.get();
    // shareVideo() gets a pointer to the video inside the cell, so there must be one; the screen
    // passed along may be null.
    if (cell && cell->video()) {
        shareVideo(&*cell->video(), dynamic_cast<platform::UIViewController*>(cell->feed()));
    }
}

void VideoCellActions::voteTapped() {
    auto* cell = cell_.get();
    if (!cell) {
        return;
    }
    const auto profile = ProfileStore::read();
    // Stays 0 when no profile is stored or it has no data; the vote is still passed on, so the
    // feed has to expect voter 0.
    const std::int64_t voterID = profile && profile->data ? profile->data->id : 0;
    const auto values = cell->eventValues();
    AnalyticManager::shared().logZapVoteButtonClicked(values[0], values[1], values[2], values[3], values[4],
                                                      values[5]);
    // Playback is paused before the feed takes over, whether or not there is a feed to receive the
    // vote.
    cell->playback().pauseForVote();
    const auto& video = cell->video();
    if (auto* host = cell->feed()) {
        host->voteVideo(video ? video->author.userID : 0, video ? video->competition.competitionID : 0,
                        voterID, video ? video->videoID : 0);
    }
}

} // namespace orvo
