// A creator's profile as an upload host: it draws the bar the upload service reports and opens the
// published video from the bar's WATCH.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "App/Upload/UploadService.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

namespace {
constexpr double kUploadBarHeight = 35;
} // namespace

// Can be called for each report of the upload's progress: the label and button are reused and just
// updated. Without a bar view the report is dropped, and neither the layout nor the stored action
// changes.
void OtherUsersTalentViewController::showUploadBar(const UploadBar& bar) {
    if (!progressUploadView) {
        return;
    }
    platform::UIView& banner = *progressUploadView;
    banner.setHidden(!bar.expanded);
    banner.setBackgroundColor(bar.barColor());
    progressUploadLabel->setFrame({12, 0, banner.bounds().size.width - 24, kUploadBarHeight});
    // Styled text wins when there is any; plain text is the fallback.
    if (bar.attributedText.string().empty()) {
        progressUploadLabel->setText(bar.text);
    } else {
        progressUploadLabel->setAttributedText(bar.attributedText);
    }
    // Set after the text, because a label's text colour applies to the attributed string it holds
    // at that moment.
    progressUploadLabel->setTextColor(bar.labelColor());
    // A collapsed bar passes 0, so the content takes back the 35 points.
    layoutContent(bar.expanded ? kUploadBarHeight : 0);
    // The button's handler is attached once, on the first report, and reads this field when
    // tapped. It therefore acts on the latest report, not the one that created the button.
    uploadAction = bar.action;
    if (!uploadActionButton) {
        uploadActionButton = std::make_shared<platform::UIButton>();
        uploadActionButton->setAccessibilityIdentifier("upload.action");
        uploadActionButton->setBackgroundColor(platform::UIColor::clear());
        uploadActionButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
            if (uploadAction == UploadBarAction::tryAgain) {
                UploadService::shared().tryAgain();
            } else if (uploadAction == UploadBarAction::watch) {
                UploadService::shared().watchUploadedVideo(*this);
            }
        });
        banner.addSubview(uploadActionButton);
    }
    uploadActionButton->setFrame({0, 0, banner.bounds().size.width, kUploadBarHeight});
    // A hidden button receives no touches, so a bar without an action ignores taps.
    uploadActionButton->setHidden(bar.action == UploadBarAction::none);
}

// The published video itself, by its id: not the feed of a competition.
void OtherUsersTalentViewController::openUploadedVideo(std::int64_t videoID) {
    VideoTalentInput input;
    input.videoID = videoID;
    input.videoType = "pushNotif";
    input.clusterName = "";
    pushShortVideoFeed(this, std::move(input));
}

} // namespace orvo
