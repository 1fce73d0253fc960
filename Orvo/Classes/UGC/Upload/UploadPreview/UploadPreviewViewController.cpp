/*
 * Draws the preview page and turns its events into presenter calls; the presenter answers through
 * the draw, show, handOver and close methods here. viewDidLoad builds the views first, because
 * those answers write to the outlets. playVideo then creates the player that the time observer,
 * the slider and the end observer share through player_, and close() takes it down again. The
 * gesture, control and observer callbacks hold the page weakly and do nothing once it is gone.
 */
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"

#include "App/Upload/UploadPathAlerts.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"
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

// Drops the fraction, so 12.9 gives 12. An unknown media time can come out as NaN or infinity, and
// casting those to an integer is undefined behaviour, so they count as 0.
std::int64_t wholeSeconds(double seconds) {
    return std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0;
}

} // namespace

UploadPreviewViewController::UploadPreviewViewController()
    : platform::UIViewController("UploadPreviewViewController") {
    // Done in the constructor so that the nib is known under this name before anything loads the
    // view.
    registerTitledScreenNib(nibName(), "Preview");
}

void UploadPreviewViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // Must come before the rest: the delegate, the gestures and the presenter's drawing calls all
    // dereference outlets that are null until this has run.
    buildView();
    outlets_.descriptionTypeTextView->setDelegate(this);
    if (presenter) {
        presenter->viewDidLoad();
    }
    // The callback looks player_ up when a notification arrives, so it does not matter here
    // whether playVideo has already run.
    observeEnd();
    // The recognizers end up owned by views that this page owns. A strong capture would make the
    // page and its views keep each other alive.
    platform::WeakRef<UploadPreviewViewController> self = this;
    auto backgroundTap = std::make_shared<platform::UITapGestureRecognizer>();
    backgroundTap->addAction([self](platform::UIGestureRecognizer&) {
        if (auto* screen = self.get(); screen && screen->presenter)
            screen->presenter->backgroundTapped();
    });
    outlets_.containerView->addGestureRecognizer(backgroundTap);
    auto titleTap = std::make_shared<platform::UITapGestureRecognizer>();
    titleTap->addAction([self](platform::UIGestureRecognizer&) {
        if (auto* screen = self.get(); screen && screen->presenter)
            screen->presenter->editorOpened();
    });
    // Labels ignore touches by default, so without this the title tap would never fire.
    outlets_.contentDescriptionLabel->setUserInteractionEnabled(true);
    outlets_.contentDescriptionLabel->addGestureRecognizer(titleTap);
}

// The end of this preview's own video counts as "Upload".
void UploadPreviewViewController::observeEnd() {
    platform::WeakRef<UploadPreviewViewController> self = this;
    // Registered for the end of every player item rather than one in particular; the callback
    // picks out its own.
    endObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::AVPlayerItem::didPlayToEndTimeNotification, [self](const platform::Notification& note) {
            auto* screen = self.get();
            if (!screen || !screen->player_ || !screen->presenter)
                return;
            // Another player's item reaching its end is not this preview's business.
            const auto* ended = note.userInfo ? platform::AVPlayerItem::sender(*note.userInfo) : nullptr;
            // The null test on `ended` matters: once handOver has cleared the current item, a note
            // without a sender would otherwise compare null with null and count as an upload.
            if (ended && ended == screen->player_->currentItem().get())
                screen->presenter->uploadTapped(screen->outlets_.descriptionTypeTextView->text());
        });
}

// Creates each view once and without a frame; the positions come from viewWillLayoutSubviews,
// which is called at the end.
void UploadPreviewViewController::buildView() {
    auto& root = *view();
    for (const auto& child : root.subviews())
        child->setHidden(true); // the nib's title: the player takes its place
    root.setBackgroundColor(platform::UIColor::black());
    auto& o = outlets_;
    o.containerView = std::make_shared<platform::UIView>();
    o.containerView->setAccessibilityIdentifier("preview.container");
    o.previewImageView = std::make_shared<platform::UIImageView>();
    o.previewImageView->setAccessibilityIdentifier("preview.video");
    o.containerView->addSubview(o.previewImageView);
    root.addSubview(o.containerView);

    o.closeButton = barButton("preview.close", "Close");
    o.openDescriptionButton = barButton("preview.addTitle", "Add title");
    o.uploadButton = barButton("preview.upload", "Upload");
    o.uploadButton->setBackgroundColor(platform::UIColor::rgb255(250, 38, 47));
    o.addTextLabel = captionLabel("preview.addText", "Add a title");
    o.uploadTextLabel = captionLabel("preview.uploadText", "Upload");
    o.contentDescriptionLabel = captionLabel("preview.title", "Tap to write a title");
    o.contentDescriptionLabel->setFont(platform::UIFont::boldSystemFont(15));
    o.startDurationLabel = captionLabel("preview.elapsed", "00:00:00");
    o.totalDurationLabel = captionLabel("preview.total", "00:00:00");
    o.totalDurationLabel->setTextAlignment(platform::NSTextAlignment::right);
    o.uploadSliderView = std::make_shared<platform::UISlider>();
    o.uploadSliderView->setAccessibilityIdentifier("preview.slider");
    o.uploadSliderView->setMinimumValue(0);

    o.descriptionTypeView = std::make_shared<platform::UIView>();
    o.descriptionTypeView->setAccessibilityIdentifier("preview.editor");
    o.descriptionTypeView->setBackgroundColor(platform::UIColor(0, 0, 0, 0.8));
    o.descriptionTypeView->setHidden(true);
    o.descriptionTypeTextView = std::make_shared<platform::UITextView>();
    o.descriptionTypeTextView->setAccessibilityIdentifier("preview.titleField");
    o.sendDescriptionButton = barButton("preview.sendTitle", "Done");
    o.descriptionTypeView->addSubview(o.descriptionTypeTextView);
    o.descriptionTypeView->addSubview(o.sendDescriptionButton);

    // The order is the stacking order: these lie above the container added earlier, and the editor
    // comes last so that it covers the other controls when shown. The explicit element type lets
    // buttons, labels and the slider share one list.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             o.closeButton, o.openDescriptionButton, o.uploadButton, o.addTextLabel, o.uploadTextLabel,
             o.contentDescriptionLabel, o.startDurationLabel, o.totalDurationLabel, o.uploadSliderView,
             o.descriptionTypeView})
        root.addSubview(part);

    platform::WeakRef<UploadPreviewViewController> self = this;
    // Tests the page and its presenter once for all buttons, so the actions below may use
    // page.presenter directly. An action is a plain function pointer, which means its lambda
    // cannot capture anything and gets the page as its argument.
    auto on = [self](platform::UIButton& button, void (*action)(UploadPreviewViewController&)) {
        button.addAction(platform::touchUpInside, [self, action](platform::UIControl&) {
            if (auto* screen = self.get(); screen && screen->presenter)
                action(*screen);
        });
    };
    on(*o.closeButton, [](UploadPreviewViewController& page) { page.presenter->closeTapped(); });
    on(*o.openDescriptionButton, [](UploadPreviewViewController& page) { page.presenter->editorOpened(); });
    on(*o.uploadButton, [](UploadPreviewViewController& page) {
        page.presenter->uploadTapped(page.outlets_.descriptionTypeTextView->text());
    });
    on(*o.sendDescriptionButton, [](UploadPreviewViewController& page) {
        page.presenter->editorClosed(page.outlets_.descriptionTypeTextView->text());
    });
    // A slider move goes straight to the player without involving the presenter, so it is wired
    // separately from the buttons.
    o.uploadSliderView->addAction(platform::valueChanged, [self](platform::UIControl&) {
        if (auto* screen = self.get())
            screen->handleSliderChange();
    });
    // Places the new views at once; a layout pass that ran before they existed stopped at the
    // containerView test.
    viewWillLayoutSubviews();
}

void UploadPreviewViewController::viewWillLayoutSubviews() {
    platform::UIViewController::viewWillLayoutSubviews();
    // A bare layer does not follow its parent's size, so each pass sets its frame again. It takes
    // the screen's bounds, not those of the view.
    if (videoLayer_)
        videoLayer_->setFrame(platform::UIScreen::main().bounds());
    auto& o = outlets_;
    // A pass can run before buildView has filled the outlets. One outlet stands for them all,
    // since they are created together.
    if (!o.containerView)
        return;
    // On a 390 by 844 page the slider runs from x 100 to 290 and the total time from 294 to 374,
    // leaving a margin of 16. The two lower columns span 16 to 187 and 203 to 374. The editor
    // takes y 302 to 422, so its lower edge lies on the middle of the page.
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    o.containerView->setFrame(bounds);
    o.previewImageView->setFrame(bounds);
    o.closeButton->setFrame({8, 24, 80, kBarHeight});
    o.openDescriptionButton->setFrame({width - 108, 24, 100, kBarHeight});
    o.contentDescriptionLabel->setFrame({16, height - 150, width - 32, 24});
    o.startDurationLabel->setFrame({16, height - 118, 80, 20});
    o.uploadSliderView->setFrame({100, height - 118, width - 200, 20});
    o.totalDurationLabel->setFrame({width - 96, height - 118, 80, 20});
    o.addTextLabel->setFrame({16, height - 84, width / 2 - 24, 20});
    o.uploadTextLabel->setFrame({width / 2 + 8, height - 84, width / 2 - 24, 20});
    o.uploadButton->setFrame({width / 2 + 8, height - 60, width / 2 - 24, kBarHeight});
    o.descriptionTypeView->setFrame({0, height / 2 - kEditorHeight, width, kEditorHeight});
    o.descriptionTypeTextView->setFrame({16, 12, width - 100, kEditorHeight - 24});
    o.sendDescriptionButton->setFrame({width - 76, 12, 60, kBarHeight});
}

void UploadPreviewViewController::playVideo(const std::optional<std::string>& url) {
    // A missing or unparsable address falls back to the file root. The player then has nothing to
    // show, but it exists, so the steps below need no separate path.
    auto address = url ? platform::URL::parse(*url) : std::nullopt;
    player_ = std::make_shared<platform::AVPlayer>(address.value_or(*platform::URL::parse("file:///")));
    videoLayer_ = std::make_shared<platform::AVPlayerLayer>(player_);
    outlets_.previewImageView->layer()->addSublayer(videoLayer_);
    // Needs the player created above, which it dereferences without a test.
    observeTime();
    player_->play();
}

void UploadPreviewViewController::drawLength(double seconds) {
    // Keeps the range above the minimum of 0: a length of 0.4 gives a maximum of 1, as does NaN,
    // which fails the comparison. A length of 95.6 is kept for the slider, while the label shows
    // 95 whole seconds.
    outlets_.uploadSliderView->setMaximumValue(seconds > 1 ? static_cast<float>(seconds) : 1.0f);
    outlets_.totalDurationLabel->setText(formatPlaybackTime(wholeSeconds(seconds), true));
}

void UploadPreviewViewController::observeTime() {
    platform::WeakRef<UploadPreviewViewController> self = this;
    // A time is a value over a timescale, so 1 over 1 asks for a call every second of playback.
    // The token is kept because close() needs it to remove the observer.
    timeObserver_ =
        player_->addPeriodicTimeObserver(platform::CMTime::make(1, 1), [self](platform::CMTime time) {
            auto* screen = self.get();
            if (!screen)
                return;
            const auto seconds = wholeSeconds(time.seconds());
            screen->outlets_.startDurationLabel->setText(formatPlaybackTime(seconds, true));
            screen->outlets_.uploadSliderView->setValue(static_cast<float>(seconds));
        });
}

// Switches between the open editor and the plain page. Opening gives the field focus, which brings
// up the keyboard, and returns before the closing steps.
void UploadPreviewViewController::drawEditor(bool open) {
    auto& o = outlets_;
    o.descriptionTypeView->setHidden(!open);
    o.addTextLabel->setHidden(open);
    o.uploadTextLabel->setHidden(open);
    if (open) {
        o.descriptionTypeTextView->becomeFirstResponder();
        o.descriptionTypeTextView->setBackgroundColor(platform::UIColor(0.1568452, 0.1568739, 0.1568389, 1));
        o.descriptionTypeTextView->setTextColor(platform::UIColor::white());
        return;
    }
    o.contentDescriptionLabel->setHidden(false);
    // Takes the focus from the field, which can lead to textViewDidEndEditing and from there to
    // editorClosed. One closing may therefore report the same text to the presenter more than
    // once.
    view()->endEditing(true);
}

// Replaces the placeholder set in buildView; an empty title leaves the label blank.
void UploadPreviewViewController::drawTitle(const std::string& title) {
    outlets_.contentDescriptionLabel->setText(title);
}

// Reports the text when editing ends by a way other than "Done", such as the focus moving
// elsewhere, so what was typed still reaches the presenter.
void UploadPreviewViewController::textViewDidEndEditing(platform::UITextView& textView) {
    textView.resignFirstResponder();
    if (presenter)
        presenter->editorClosed(textView.text());
}

// Seeks to whole seconds, so a slider at 12.7 goes to 12. Without a player, before playVideo or
// after close(), the move is ignored.
void UploadPreviewViewController::handleSliderChange() {
    if (player_)
        player_->seek(platform::CMTime::make(wholeSeconds(outlets_.uploadSliderView->value()), 1));
}

void UploadPreviewViewController::showSignInRequired() {
    showCustomDialog(*this, "\nto access this feature.");
}

void UploadPreviewViewController::showTitleMissing() {
    showUploadVideoAlert(*this, "Video title not found");
}

// Dismisses first and delivers afterwards. The opener is held weakly, so nothing is delivered if
// it has gone by then, or if the address does not parse.
void UploadPreviewViewController::handOver(const std::string& url, const std::string& title) {
    // The preview may be gone once dismissed: the hand-back carries what it needs.
    dismiss(true, [player = player_, url, target = delegate_, title] {
        // Comes before the opener is looked up, so playback stops even when there is nobody to
        // receive the file.
        if (player) {
            player->pause();
            player->replaceCurrentItem(nullptr);
        }
        auto fileURL = platform::URL::parse(url);
        if (auto* opener = target.get(); opener && fileURL)
            opener->didConfirmUpload(*fileURL, title);
    });
}

// Makes a new popup for each question and keeps it in popupPreview_. The delegate is set before it
// is shown, so an answer has somewhere to go: "end" comes back through endProcessPreviewUpload.
void UploadPreviewViewController::askToClose() {
    popupPreview_ = std::make_shared<PopupPreviewUpload>();
    popupPreview_->delegate = this;
    popupPreview_->show();
}

void UploadPreviewViewController::endProcessPreviewUpload() {
    if (presenter)
        presenter->closeConfirmed();
}

void UploadPreviewViewController::close() {
    if (player_) {
        player_->pause();
        // The token is valid only for the player that issued it, so the observer is removed while
        // that player is still held. A token of 0 means that none was registered.
        if (timeObserver_)
            player_->removeTimeObserver(timeObserver_);
    }
    // From here on, slider moves and end notifications find no player and return early.
    player_.reset();
    // The layer holds its own reference to the player, so resetting player_ alone would not
    // release it.
    if (videoLayer_)
        videoLayer_->setPlayer(nullptr);
    dismiss(true);
}

} // namespace orvo
