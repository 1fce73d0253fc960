/*
 * Runs the live-TV screen's embedded player for both live channels and catch-up programmes. The
 * host supplies the views and the page state, and is held weakly, so it is looked up again on each
 * use. embed comes first: it places the player in the screen and starts listening for catch-up
 * announcements. Streams then arrive through playStream, while stepping between catch-up
 * programmes goes back through the catch-up page's own selection. The player area and the error
 * view take turns: showing one hides the other.
 */
#include "Classes/UI/LiveTV/LiveTVPlayback.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpController.hpp"
#include "Classes/UI/LiveTV/LiveTVChannel.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

LiveTVPlayback::LiveTVPlayback(LiveTVPlaybackHost* host)
    : host_(host), player_(ModuleBuilder::createNPlayerModule()) {}

LiveTVPlayback::~LiveTVPlayback() = default;

void LiveTVPlayback::embed() {
    auto* host = host_.get();
    if (!host) {
        return;
    }
    const auto& area = host->outlets().FPlayerView;
    auto& screen = host->playerScreen();
    // Child controller containment has a fixed order: addChild, then the view into the hierarchy,
    // then didMove. The delegate and the kind are handed over before the view is asked for.
    screen.addChild(player_);
    player_->embed(host->playerDelegate(),
                   {.kind = NPlayerType::liveTv, .fromSubCategory = host->fromSubCategory()});
    player_->view()->setFrame(area->bounds());
    player_->view()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    area->addSubview(player_->view());
    player_->didMove(&screen);
    // The observer holds the part weakly, so an announcement that comes after the part is gone
    // does nothing.
    platform::WeakRef<LiveTVPlayback> self(this);
    catchUpObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        "catchupNotif", [self](const platform::Notification& note) {
            if (auto* playback = self.get()) {
                playback->catchUpAnnounced(note);
            }
        });
}

// An announcement brings an id and a title but no link, so nothing is played from here. Missing
// user info counts as empty, which gives no id and an empty title.
void LiveTVPlayback::catchUpAnnounced(const platform::Notification& note) {
    showPlayerArea();
    const auto info = note.userInfo.value_or(platform::UserInfo{});
    const auto idText = info.string("id");
    player_->nameItem(idText ? liveTVNumber(*idText) : std::nullopt);
    player_->stopPlayer(NPlayerType::catchup);
    player_->showTitle(info.string("title").value_or(std::string()));
}

void LiveTVPlayback::playStream(bool isLive, const std::string& title,
                                const std::optional<std::string>& channelId,
                                std::optional<std::int64_t> contentId,
                                const std::vector<GetLinkModel>& links) {
    auto* host = host_.get();
    if (!host) {
        return;
    }
    showPlayerArea();
    player_->nameItem(contentId);
    const auto channel = channelId ? liveTVNumber(*channelId) : std::nullopt;
    // The host learns the channel even when there is no link to play, and also when the channel is
    // unknown; the highlight below needs both.
    host->streamChannel(channel);
    if (links.empty()) {
        return;
    }
    player_->playLink(links.front(), isLive ? NPlayerType::liveTv : NPlayerType::catchup, std::string());
    if (!isLive) {
        player_->showTitle(title);
        updateNextPrevButtons();
    }
    if (channel) {
        host->highlightChannel(*channel);
    }
}

// The position is searched for by id on each call, not stored, so it follows a schedule that has
// been replaced. If an id occurs twice, the first row counts.
std::optional<std::size_t> LiveTVPlayback::currentCatchUpPosition() const {
    const auto* host = host_.get();
    const auto* page = host ? host->outlets().catchUpPage.get() : nullptr;
    if (!page || !page->state().selectedCatchup || !page->state().itemScheduleModel) {
        return std::nullopt;
    }
    const auto& rows = *page->state().itemScheduleModel;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].id == page->state().selectedCatchup->id) {
            return index;
        }
    }
    return std::nullopt;
}

void LiveTVPlayback::playNextCatchUp() {
    // A position means the host and its catch-up list are there.
    const auto position = currentCatchUpPosition();
    if (!position) {
        return;
    }
    auto& page = *host_.get()->outlets().catchUpPage;
    // On the last of five rows the position is 4, and 4 + 1 is not below 5, so nothing is
    // selected.
    if (*position + 1 < page.state().itemScheduleModel->size()) {
        page.didSelectCatchUp(*position + 1);
    }
}

void LiveTVPlayback::playPreviousCatchUp() {
    const auto position = currentCatchUpPosition();
    // The position is unsigned, so zero must be ruled out before subtracting, or it would wrap
    // round to a huge index.
    if (position && *position > 0) {
        host_.get()->outlets().catchUpPage->didSelectCatchUp(*position - 1);
    }
}

void LiveTVPlayback::updateNextPrevButtons() {
    const auto position = currentCatchUpPosition();
    if (!position) {
        return;
    }
    const std::size_t count = host_.get()->outlets().catchUpPage->state().itemScheduleModel->size();
    // The first flag is for next, the second for previous. Of three rows, the first gives (true,
    // false), the middle (true, true) and the last (false, true); a single row gives (false,
    // false).
    if (count < 2 || *position == 0) {
        player_->showNextPrevButtons(count >= 2, false);
    } else {
        player_->showNextPrevButtons(*position + 1 != count, true);
    }
}

void LiveTVPlayback::showPlayerArea() {
    if (const auto* host = host_.get()) {
        host->outlets().errorConnectionView->setHidden(true);
        host->outlets().FPlayerView->setHidden(false);
    }
}

void LiveTVPlayback::showRefusedLink() {
    // The session ends even when the host is gone; only the views depend on it.
    player_->endPlaybackSession();
    if (const auto* host = host_.get()) {
        host->outlets().FPlayerView->setHidden(true);
        host->outlets().errorConnectionView->setHidden(false);
    }
}

void LiveTVPlayback::showConnectionError() {
    const auto* host = host_.get();
    if (!host) {
        return;
    }
    const LiveTVOutlets& outlets = host->outlets();
    outlets.errorConnectionView->setHidden(false);
    outlets.FPlayerView->setHidden(true);
    player_->endPlaybackSession();
    player_->destroyAdsManager();
    outlets.errorIconImg->setImage(platform::UIImage::named("ic_no_connection"));
    outlets.errorTitleLbl->setText("Cannot connect to OrvoPlus");
    outlets.errorDescLbl->setText(
        "We cannot detect a network connection on this device. Please check Network Setting to "
        "connect to an available network and use OrvoPlus.");
}

} // namespace orvo
