// The live-TV screen's sticky message: shown with the service's end time, counted down second by
// second, fetched again when it runs out, and opening its link when tapped.
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/OpenStickyMessage.hpp"
#include "Classes/CustomView/LiveChat/StickyCountdown.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <iostream>

namespace orvo {

namespace {

constexpr double kStickyHeight = 40;

std::string stickyUserId() {
    const auto profile = ProfileStore::read();
    return std::to_string(profile && profile->data ? profile->data->id : 0);
}

// "timeDiff sponsor description", the sponsor's name in bold.
platform::NSAttributedString stickyText(const DataSticky& data) {
    const platform::TextAttributes plain{platform::UIFont::systemFont(13), platform::UIColor::white(),
                                         std::nullopt, std::nullopt};
    platform::NSAttributedString text(data.timeDiff.value_or(std::string()) + " ", plain);
    text.append(platform::NSAttributedString(
        data.sponsorName.value_or(std::string()),
        {platform::UIFont::boldSystemFont(13), platform::UIColor::white(), std::nullopt, std::nullopt}));
    text.append(platform::NSAttributedString(" " + data.dataDescription.value_or(std::string()), plain));
    return text;
}

} // namespace

void LiveTVViewController::setupStickyBar() {
    viewStickyMessage = std::make_shared<platform::UIView>();
    viewStickyMessage->setBackgroundColor(ColorController::hexStringToUIColor("F9262F"));
    viewStickyMessage->setAccessibilityIdentifier("sticky.bar");
    viewStickyMessage->setHidden(true);
    lblDescriptionStickyMessage = std::make_shared<platform::UILabel>();
    lblDescriptionStickyMessage->setAccessibilityIdentifier("sticky.text");
    lblDescriptionStickyMessage->setFrame({12, 0, 300, kStickyHeight});
    lblDescriptionStickyMessage->setAutoresizingMask(platform::flexibleWidth);
    stickyCloseButton = std::make_shared<platform::UIButton>();
    stickyCloseButton->setTitle("X");
    stickyCloseButton->setAccessibilityIdentifier("sticky.close");
    stickyCloseButton->setFrame({331, 0, 44, kStickyHeight});
    stickyCloseButton->setAutoresizingMask(platform::flexibleLeftMargin);
    stickyCloseButton->addAction(platform::touchUpInside,
                                 [this](platform::UIControl&) { doClickHideSticky(); });
    viewStickyMessage->addSubview(lblDescriptionStickyMessage);
    viewStickyMessage->addSubview(stickyCloseButton);
    view()->addSubview(viewStickyMessage);
}

void LiveTVViewController::getStickyMessageSuccess(const StickyModel& sticky) {
    stickyMetadata = sticky;
    showStickyMessage(idTV.value_or(0), sticky);
    const DataSticky data = sticky.data.value_or(DataSticky{});
    AnalyticManager::shared().logStickyAdsShowing(
        stickyUserId(), std::to_string(data.id.value_or(0)), std::to_string(idTV.value_or(0)), channelType(),
        data.type.value_or(std::string()), std::to_string(data.currentDate.value_or(0)));
}

void LiveTVViewController::showStickyMessage(std::int64_t channelId, const StickyModel& sticky) {
    const DataSticky data = sticky.data.value_or(DataSticky{});
    endDateInt = data.endDate.value_or(0);
    currentDateInt = data.currentDate.value_or(0);
    if (channelId != 0) {
        idTV = channelId; // a message asked for without a channel keeps asking for channel 1
    }
    urlSticky = data.webviewURL;
    typeSticky = data.type;
    stickyID = data.contentID;
    lblDescriptionStickyMessage->setAttributedText(stickyText(data));
    if (!stickyTap_) {
        stickyTap_ = std::make_shared<platform::UITapGestureRecognizer>();
        stickyTap_->addAction([this](platform::UIGestureRecognizer&) { openWebview(); });
        viewStickyMessage->addGestureRecognizer(stickyTap_);
    }
    startStickyCountdown();
}

void LiveTVViewController::startStickyCountdown() {
    if (StickyCountdown::between(currentDateInt, endDateInt).isOver()) {
        viewStickyMessage->setHidden(true);
        return;
    }
    viewStickyMessage->setHidden(false);
    if (viewChat && !viewChat->isHidden()) {
        viewChat->place(viewChat->frame(), viewStickyMessage.get()); // the list makes room for the bar
    }
    if (timer) {
        return;
    }
    platform::WeakRef<LiveTVViewController> self(this);
    timer = platform::RunLoop::main().scheduleTimer(1.0, true, [self](platform::Timer&) {
        if (auto* screen = self.get()) {
            screen->updateTime();
        }
    });
    // One background task for the whole countdown, ended with it.
    endStickyBackgroundTask();
    stickyTask_ = platform::UIBackgroundTasks::shared().beginBackgroundTask([self] {
        if (auto* screen = self.get()) {
            screen->endStickyBackgroundTask();
        }
    });
}

void LiveTVViewController::updateTime() {
    currentDateInt += 1;
    const auto left = StickyCountdown::between(currentDateInt, endDateInt);
    std::cout << "Coming Soon " << left.text() << std::endl;
    if (!left.isOver()) {
        return;
    }
    viewStickyMessage->setHidden(true);
    if (timer) {
        timer->invalidate();
        timer.reset();
    }
    endStickyBackgroundTask();
    presenter_->getStickyMessage(idTV.value_or(1));
}

void LiveTVViewController::endStickyBackgroundTask() {
    if (stickyTask_) {
        platform::UIBackgroundTasks::shared().endBackgroundTask(*stickyTask_);
        stickyTask_.reset();
    }
}

static void logStickyClick(const LiveTVViewController& screen, const char* clickedType) {
    const DataSticky data =
        screen.stickyMetadata ? screen.stickyMetadata->data.value_or(DataSticky{}) : DataSticky{};
    AnalyticManager::shared().logStickyAdsClicked(
        stickyUserId(), std::to_string(data.id.value_or(0)), std::to_string(screen.idTV.value_or(0)),
        screen.channelType(), clickedType, screen.typeSticky.value_or(std::string()),
        std::to_string(data.currentDate.value_or(0)));
}

void LiveTVViewController::openWebview() {
    openStickyMessage(*this, typeSticky, stickyID, urlSticky);
    logStickyClick(*this, "clicked");
}

void LiveTVViewController::doClickHideSticky() {
    viewStickyMessage->setHidden(true);
    logStickyClick(*this, "close");
}

} // namespace orvo
