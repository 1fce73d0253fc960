// The live-TV screen's side of its sticky message: the bar it shows over the channel tabs or in the
// chat, the message it is given, asking again when it runs out, what a tap opens and the logs.
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/OpenStickyMessage.hpp"
#include "Core/Storage/ProfileStore.hpp"

namespace orvo {

namespace {

std::string stickyUserId() {
    const auto profile = ProfileStore::read();
    return std::to_string(profile && profile->data ? profile->data->id : 0);
}

} // namespace

void LiveTVViewController::setupStickyBar() {
    sticky_ = std::make_unique<StickyMessageBar>(this, StickyMessageStyle{"sticky", true});
    view()->addSubview(sticky_->bar());
}

void LiveTVViewController::getStickyMessageSuccess(const StickyModel& sticky) {
    showStickyMessage(idTV_.value_or(0), sticky);
    const DataSticky& data = sticky_->message();
    AnalyticManager::shared().logStickyAdsShowing(
        stickyUserId(), std::to_string(data.id.value_or(0)), std::to_string(idTV_.value_or(0)), channelType(),
        data.type.value_or(std::string()), std::to_string(data.currentDate.value_or(0)));
}

void LiveTVViewController::showStickyMessage(std::int64_t channelId, const StickyModel& sticky) {
    if (channelId != 0) {
        idTV_ = channelId; // a message asked for without a channel keeps asking for channel 1
    }
    sticky_->apply(sticky);
}

void LiveTVViewController::stopSticky() {
    sticky_->stop();
}

// The open chat's list makes room for the bar while it shows and takes the room back when it
// hides (its time is up, or the viewer closed it).
void LiveTVViewController::placeChatAroundSticky() {
    if (!chat_) {
        return;
    }
    if (const auto& panel = chat_->panel(); !panel->isHidden()) {
        panel->place(panel->frame(), sticky_->bar().get());
    }
}

void LiveTVViewController::stickyChanged(bool) {
    placeChatAroundSticky();
}

void LiveTVViewController::stickyExpired() {
    presenter_->getStickyMessage(idTV_.value_or(1));
}

void LiveTVViewController::logStickyClick(const DataSticky& message, const char* clickedType) const {
    AnalyticManager::shared().logStickyAdsClicked(stickyUserId(), std::to_string(message.id.value_or(0)),
                                                  std::to_string(idTV_.value_or(0)), channelType(),
                                                  clickedType, message.type.value_or(std::string()),
                                                  std::to_string(message.currentDate.value_or(0)));
}

void LiveTVViewController::stickyTapped(const DataSticky& message) {
    openStickyMessage(*this, message.type, message.contentID, message.webviewURL);
    logStickyClick(message, "clicked");
}

void LiveTVViewController::stickyClosed(const DataSticky& message) {
    placeChatAroundSticky();
    logStickyClick(message, "close");
}

} // namespace orvo
