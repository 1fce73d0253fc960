// The short-video cell's like, comment, share and vote buttons.
#include "Analytics/AnalyticManager.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Classes/UGC/TalentVideo/VideoShare.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/uikit/UIImage.hpp"

#include <charconv>

namespace orvo {

namespace {

// A count text as a number: an empty or non-decimal text counts as 0.
std::int64_t countValue(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and stops at the first character that is not
    // a digit. "120" gives 120, while "1.2K" stops at the dot, so last is not end and the result
    // is 0. A number too large for 64 bits sets error and also gives 0.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end ? value : 0;
}

} // namespace

void VideoCollectionViewCell::likeVideoButton(platform::UIButton& sender) {
    if (!video_) {
        return;
    }
    const std::int64_t count = countValue(video_->likes);
    // The sign-in check comes before any change to the label or icon, so a signed-out tap leaves
    // the cell as it was. The prompt needs a screen to stand on and is left out when the delegate
    // is no view controller.
    if (!ProfileStore::read()) {
        if (auto* screen = dynamic_cast<platform::UIViewController*>(delegate.get())) {
            showCustomDialog(*screen, kSignInMessage);
        }
        return;
    }
    // The button's selected state tells which way this tap goes, and this method leaves
    // video_->isLikes as it was. With likes "12", isLikes true and the button selected, the first
    // tap shows 12 + 0 - 1 = 11 and the next 12 + 1 - 1 = 12, so repeated taps do not drift.
    const bool like = !sender.isSelected();
    // The count the service gave already holds the viewer's own like when the video came liked.
    const std::int64_t shown = count + (like ? 1 : 0) - (video_->isLikes ? 1 : 0);
    if (auto* label = videoLikeLabel.get()) {
        // An unreadable count is 0, and taking the viewer's like off it would give -1, so the
        // shown number stops at 0.
        label->setText(std::to_string(std::max<std::int64_t>(shown, 0)));
    }
    sender.setSelected(like);
    sender.setImage(icon(like ? "ic_ugc_is_love" : "ic_ugc_love"));
    // Taken before the feed is called, so the event still describes the tapped video if that call
    // changes the cell.
    const auto values = eventValues();
    const std::int64_t videoID = video_->videoID;
    if (auto* host = delegate.get()) {
        host->likeVideo(videoID, indexPath.value_or(0), like ? "like" : "unlike");
    }
    if (like) {
        AnalyticManager::shared().logZapLikedClicked(values[0], values[1], values[2], values[3], values[4],
                                                     values[5]);
    } else {
        AnalyticManager::shared().logZapUnlikedClicked(values[0], values[1], values[2], values[3], values[4],
                                                       values[5]);
    }
}

void VideoCollectionViewCell::commentVideoButton() {
    const auto values = eventValues();
    AnalyticManager::shared().logZapCommentClicked(values[0], values[1], values[2], values[3], values[4],
                                                   values[5], video_ ? video_->comments : "N/A");
    if (auto* host = delegate.get()) {
        host->openComments(video_ ? video_->videoID : 0, video_ ? video_->competition.competitionID : 0);
    }
}

void VideoCollectionViewCell::shareVideoButton() {
    if (video_) {
        shareVideo(&*video_, dynamic_cast<platform::UIViewController*>(delegate.get()));
    }
}

void VideoCollectionViewCell::voteVideoButton() {
    const auto profile = ProfileStore::read();
    // A signed-out viewer, or a profile without data, votes with ID 0; the feed gets the call
    // either way.
    const std::int64_t voterID = profile && profile->data ? profile->data->id : 0;
    const auto values = eventValues();
    AnalyticManager::shared().logZapVoteButtonClicked(values[0], values[1], values[2], values[3], values[4],
                                                      values[5]);
    // The flag and the icon change together with the player, because videoPlayButtonTapped goes by
    // isPlaying to choose between pausing and playing.
    if (isPlaying) {
        if (player) {
            player->pause();
        }
        if (auto* button = videoPlayButton.get()) {
            button->setImage(icon("ic_ugc_play"));
        }
        isPlaying = false;
    }
    if (auto* host = delegate.get()) {
        host->voteVideo(video_ ? video_->author.userID : 0, video_ ? video_->competition.competitionID : 0,
                        voterID, video_ ? video_->videoID : 0);
    }
}

} // namespace orvo
