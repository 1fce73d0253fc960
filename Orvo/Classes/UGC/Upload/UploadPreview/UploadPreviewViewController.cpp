#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"

#include "App/Upload/UploadPathAlerts.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/PlaybackTime.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cmath>

namespace orvo {

namespace {

constexpr double kBarHeight = 44;
constexpr double kEditorHeight = 120;

std::shared_ptr<platform::UILabel> captionLabel(const std::string& identifier, const std::string& text) {
    auto label = std::make_shared<platform::UILabel>();
    label->setAccessibilityIdentifier(identifier);
    label->setText(text);
    label->setTextColor(platform::UIColor::white());
    label->setFont(platform::UIFont::systemFont(13));
    return label;
}

std::shared_ptr<platform::UIButton> barButton(const std::string& identifier, const std::string& title) {
    auto button = std::make_shared<platform::UIButton>();
    button->setAccessibilityIdentifier(identifier);
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    return button;
}

std::int64_t wholeSeconds(double seconds) {
    return std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0;
}

} // namespace

UploadPreviewViewController::UploadPreviewViewController()
    : platform::UIViewController("UploadPreviewViewController") {
    registerTitledScreenNib(nibName(), "Preview");
}

void UploadPreviewViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    buildView();
    setupPlayer();
    platform::WeakRef<UploadPreviewViewController> self = this;
    endObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::AVPlayerItem::didPlayToEndTimeNotification, [self](const platform::Notification& note) {
            auto* screen = self.get();
            if (!screen || !screen->player)
                return;
            // Another player's item reaching its end is not this preview's business.
            const auto* ended = note.userInfo ? platform::AVPlayerItem::sender(*note.userInfo) : nullptr;
            if (ended && ended == screen->player->currentItem().get())
                screen->playerDidFinishPlaying();
        });
    auto backgroundTap = std::make_shared<platform::UITapGestureRecognizer>();
    backgroundTap->addAction([self](platform::UIGestureRecognizer&) {
        if (auto* screen = self.get())
            screen->didTapView();
    });
    containerView->addGestureRecognizer(backgroundTap);
    auto titleTap = std::make_shared<platform::UITapGestureRecognizer>();
    titleTap->addAction([self](platform::UIGestureRecognizer&) {
        if (auto* screen = self.get())
            screen->openDescription();
    });
    contentDescriptionLabel->setUserInteractionEnabled(true);
    contentDescriptionLabel->addGestureRecognizer(titleTap);
}

void UploadPreviewViewController::buildView() {
    auto& root = *view();
    for (const auto& child : root.subviews())
        child->setHidden(true); // the nib's title: the player takes its place
    root.setBackgroundColor(platform::UIColor::black());
    containerView = std::make_shared<platform::UIView>();
    containerView->setAccessibilityIdentifier("preview.container");
    previewImageView = std::make_shared<platform::UIImageView>();
    previewImageView->setAccessibilityIdentifier("preview.video");
    containerView->addSubview(previewImageView);
    root.addSubview(containerView);

    closeButton = barButton("preview.close", "Close");
    openDescriptionButton = barButton("preview.addTitle", "Add title");
    uploadButton = barButton("preview.upload", "Upload");
    uploadButton->setBackgroundColor(platform::UIColor::rgb255(250, 38, 47));
    addTextLabel = captionLabel("preview.addText", "Add a title");
    uploadTextLabel = captionLabel("preview.uploadText", "Upload");
    contentDescriptionLabel = captionLabel("preview.title", "Tap to write a title");
    contentDescriptionLabel->setFont(platform::UIFont::boldSystemFont(15));
    startDurationLabel = captionLabel("preview.elapsed", "00:00:00");
    totalDurationLabel = captionLabel("preview.total", "00:00:00");
    totalDurationLabel->setTextAlignment(platform::NSTextAlignment::right);
    uploadSliderView = std::make_shared<platform::UISlider>();
    uploadSliderView->setAccessibilityIdentifier("preview.slider");

    descriptionTypeView = std::make_shared<platform::UIView>();
    descriptionTypeView->setAccessibilityIdentifier("preview.editor");
    descriptionTypeView->setBackgroundColor(platform::UIColor(0, 0, 0, 0.8));
    descriptionTypeView->setHidden(true);
    descriptionTypeTextView = std::make_shared<platform::UITextView>();
    descriptionTypeTextView->setAccessibilityIdentifier("preview.titleField");
    sendDescriptionButton = barButton("preview.sendTitle", "Done");
    descriptionTypeView->addSubview(descriptionTypeTextView);
    descriptionTypeView->addSubview(sendDescriptionButton);

    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             closeButton, openDescriptionButton, uploadButton, addTextLabel, uploadTextLabel,
             contentDescriptionLabel, startDurationLabel, totalDurationLabel, uploadSliderView,
             descriptionTypeView})
        root.addSubview(part);

    platform::WeakRef<UploadPreviewViewController> self = this;
    auto on = [self](platform::UIButton& button, void (UploadPreviewViewController::*action)()) {
        button.addAction(platform::touchUpInside, [self, action](platform::UIControl&) {
            if (auto* screen = self.get())
                (screen->*action)();
        });
    };
    on(*closeButton, &UploadPreviewViewController::closePreviewButton);
    on(*openDescriptionButton, &UploadPreviewViewController::openDescription);
    on(*uploadButton, &UploadPreviewViewController::uploadContentButton);
    on(*sendDescriptionButton, &UploadPreviewViewController::sendContentDescriptionButton);
    viewWillLayoutSubviews();
}

void UploadPreviewViewController::viewWillLayoutSubviews() {
    platform::UIViewController::viewWillLayoutSubviews();
    if (videoLayer)
        videoLayer->setFrame(platform::UIScreen::main().bounds());
    if (!containerView)
        return;
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    containerView->setFrame(bounds);
    previewImageView->setFrame(bounds);
    closeButton->setFrame({8, 24, 80, kBarHeight});
    openDescriptionButton->setFrame({width - 108, 24, 100, kBarHeight});
    contentDescriptionLabel->setFrame({16, height - 150, width - 32, 24});
    startDurationLabel->setFrame({16, height - 118, 80, 20});
    uploadSliderView->setFrame({100, height - 118, width - 200, 20});
    totalDurationLabel->setFrame({width - 96, height - 118, 80, 20});
    addTextLabel->setFrame({16, height - 84, width / 2 - 24, 20});
    uploadTextLabel->setFrame({width / 2 + 8, height - 84, width / 2 - 24, 20});
    uploadButton->setFrame({width / 2 + 8, height - 60, width / 2 - 24, kBarHeight});
    descriptionTypeView->setFrame({0, height / 2 - kEditorHeight, width, kEditorHeight});
    descriptionTypeTextView->setFrame({16, 12, width - 100, kEditorHeight - 24});
    sendDescriptionButton->setFrame({width - 76, 12, 60, kBarHeight});
}

void UploadPreviewViewController::setupPlayer() {
    descriptionTypeTextView->setDelegate(this);
    auto url = urlVideo ? platform::URL::parse(*urlVideo) : std::nullopt;
    player = std::make_shared<platform::AVPlayer>(url.value_or(*platform::URL::parse("file:///")));
    videoLayer = std::make_shared<platform::AVPlayerLayer>(player);
    previewImageView->layer()->addSublayer(videoLayer);
    setupSlider(duration);
    player->play();
}

void UploadPreviewViewController::setupSlider(std::optional<platform::CMTime> length) {
    uploadSliderView->setMinimumValue(0);
    // Without a length there is nothing to show: the total and the slider's range stay as built.
    if (length && length->isNumeric()) {
        const double seconds = length->seconds();
        uploadSliderView->setMaximumValue(seconds > 1 ? static_cast<float>(seconds) : 1.0f);
        totalDurationLabel->setText(formatPlaybackTime(wholeSeconds(seconds), true));
    }
    platform::WeakRef<UploadPreviewViewController> self = this;
    uploadSliderView->addAction(platform::valueChanged, [self](platform::UIControl&) {
        if (auto* screen = self.get())
            screen->handleSliderChange();
    });
    timeObserver_ =
        player->addPeriodicTimeObserver(platform::CMTime::make(1, 1), [self](platform::CMTime time) {
            auto* screen = self.get();
            if (!screen)
                return;
            const auto seconds = wholeSeconds(time.seconds());
            screen->startDurationLabel->setText(formatPlaybackTime(seconds, true));
            screen->uploadSliderView->setValue(static_cast<float>(seconds));
        });
}

void UploadPreviewViewController::openDescription() {
    descriptionTypeView->setHidden(false);
    descriptionTypeTextView->becomeFirstResponder();
    descriptionTypeTextView->setBackgroundColor(platform::UIColor(0.1568452, 0.1568739, 0.1568389, 1));
    descriptionTypeTextView->setTextColor(platform::UIColor::white());
    addTextLabel->setHidden(true);
    uploadTextLabel->setHidden(true);
}

void UploadPreviewViewController::closeDescription() {
    descriptionTypeView->setHidden(true);
    addTextLabel->setHidden(false);
    uploadTextLabel->setHidden(false);
    if (!descriptionTypeTextView->text().empty())
        contentDescriptionLabel->setText(descriptionTypeTextView->text());
    view()->endEditing(true);
}

void UploadPreviewViewController::sendContentDescriptionButton() {
    closeDescription();
}

void UploadPreviewViewController::textViewDidEndEditing(platform::UITextView& textView) {
    textView.resignFirstResponder();
    closeDescription();
}

void UploadPreviewViewController::didTapView() {
    descriptionTypeView->setHidden(true);
    addTextLabel->setHidden(false);
    uploadTextLabel->setHidden(false);
    contentDescriptionLabel->setHidden(false);
    view()->endEditing(true);
}

void UploadPreviewViewController::handleSliderChange() {
    if (player)
        player->seek(platform::CMTime::make(wholeSeconds(uploadSliderView->value()), 1));
}

void UploadPreviewViewController::playerDidFinishPlaying() {
    uploadContentButton();
}

void UploadPreviewViewController::uploadContentButton() {
    if (!ProfileStore::isSignedIn()) {
        showCustomDialog(*this, "\nto access this feature.");
        return;
    }
    // Spaces count as a title; it goes as typed.
    const std::string title = descriptionTypeTextView->text();
    if (title.empty()) {
        showUploadVideoAlert(*this, "Video title not found");
        return;
    }
    // The preview may be gone once dismissed: the hand-back carries what it needs.
    dismiss(true, [player = player, url = urlVideo, target = delegate, title] {
        if (!url)
            return;
        if (player) {
            player->pause();
            player->replaceCurrentItem(nullptr);
        }
        auto fileURL = platform::URL::parse(*url);
        if (auto* opener = target.get(); opener && fileURL)
            opener->didConfirmUpload(*fileURL, title);
    });
}

void UploadPreviewViewController::closePreviewButton() {
    popupPreview = std::make_shared<PopupPreviewUpload>();
    popupPreview->delegate = this;
    popupPreview->show();
}

void UploadPreviewViewController::endProcessPreviewUpload() {
    if (player) {
        player->pause();
        if (timeObserver_)
            player->removeTimeObserver(timeObserver_);
    }
    player.reset();
    if (videoLayer)
        videoLayer->setPlayer(nullptr);
    dismiss(true);
}

} // namespace orvo
