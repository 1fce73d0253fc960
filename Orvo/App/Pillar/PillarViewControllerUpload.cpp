/*
 * Draws the upload bar in the root container and acts on taps on it. Each showUploadBar call
 * copies the upload service's state into the container, restyles the bar and then moves the
 * content area to match. The action stored by that call decides what a later tap does: the service
 * either retries the upload or is asked to show the finished video, with this container passed as
 * its host. openUploadedVideo pushes the player for a given video id.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Upload/UploadService.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UGC/Upload/ProgressBarView.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

namespace {
constexpr double kBarHeight = 35;
} // namespace

void PillarViewController::showUploadBar(const UploadBar& bar) {
    auto service = &UploadService::shared();
    videoID = service->videoID();
    statusVideo = service->statusVideo();
    isPlaying = service->isPlaying();
    uploadAction_ = bar.action;
    // The state above is taken over even when the bar's view is gone; only the drawing is skipped.
    if (!progressUploadView) {
        return;
    }
    ProgressBarView& view = *progressUploadView.get();
    view.setHidden(!bar.expanded);
    // A hidden view still takes part in layout, so the height has to drop to 0 as well.
    if (view.uploadProgressHeight) {
        view.uploadProgressHeight->setConstant(bar.expanded ? kBarHeight : 0);
    }
    auto barColor = bar.barColor();
    view.setBackgroundColor(barColor);
    if (view.progressUploadView) {
        view.progressUploadView->setBackgroundColor(barColor);
    }
    if (view.progressUploadLabel) {
        if (bar.attributedText.string().empty()) {
            view.progressUploadLabel->setText(bar.text);
        } else {
            view.progressUploadLabel->setAttributedText(bar.attributedText);
        }
        view.progressUploadLabel->setTextColor(bar.labelColor());
    }
    // Made on the first call that finds a content view, then reused; without this check every
    // update would stack another button. The content view owns it, as uploadButton_ is only a weak
    // reference.
    if (!uploadButton_ && view.contentView) {
        auto button = std::make_shared<platform::UIButton>(view.bounds());
        button->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        button->setBackgroundColor(platform::UIColor::clear());
        button->setAccessibilityIdentifier("upload.action");
        button->addTarget(this, &PillarViewController::uploadButtonTapped, platform::touchUpInside);
        view.contentView->addSubview(button);
        uploadButton_ = button.get();
    }
    if (uploadButton_) {
        uploadButton_->setHidden(bar.action == UploadBarAction::none);
    }
    // For a collapsed bar, setting the unchanged pill state again puts the content area back to
    // its usual offset.
    if (bar.expanded) {
        adjustTopForUploadBar();
    } else {
        setPillarHidden(isPillarHidden());
    }
}

void PillarViewController::uploadButtonTapped() {
    switch (uploadAction_) {
    case UploadBarAction::tryAgain:
        UploadService::shared().tryAgain();
        break;
    case UploadBarAction::watch:
        UploadService::shared().watchUploadedVideo(*this);
        break;
    case UploadBarAction::none:
        break;
    }
}

void PillarViewController::openUploadedVideo(std::int64_t uploadedVideoID) {
    isPlaying = true;
    VideoTalentInput input;
    input.videoID = uploadedVideoID;
    input.videoType = "pushNotif";
    input.clusterName = "";
    input.isFromMainPillar = true;
    auto video = ModuleBuilder::createVideoTalentModule(std::move(input));
    video->setHidesBottomBarWhenPushed(true);
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(video, true);
    }
}

} // namespace orvo
