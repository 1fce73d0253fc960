/*
 * Plays the stories of one programme. Loading the view builds the subviews and sends the request;
 * the answer fills `item` and creates the bar, which starts once the page is also on screen,
 * whichever comes first. From then on the bar leads: it reports each next index to playItem, which
 * shows the picture or video and sets how long the segment lasts, and after the last segment the
 * page asks its host for the next programme or dismisses the player.
 */
#include "Classes/UI/ProgramStory/PreviewStoryViewController.hpp"

#include "Classes/UI/ProgramStory/StoryViewController.hpp"
#include "Extension/Extension+UIImageView.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/UIWindowScene.hpp"

#include <iostream>

namespace orvo {

PreviewStoryViewController::PreviewStoryViewController()
    : platform::UIViewController("PreviewStoryViewController") {
    registerPlainScreenNib(nibName());
    widhtScreen = platform::UIScreen::main().bounds().size.width;
}

PreviewStoryViewController::~PreviewStoryViewController() {
    stopPlayer();
}

void PreviewStoryViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    const auto bounds = view()->bounds();
    view()->setBackgroundColor(platform::UIColor::black());
    videoView = std::make_shared<platform::UIView>(bounds);
    videoView->setAccessibilityIdentifier("programStory.video");
    imagePreview = std::make_shared<platform::UIImageView>(bounds);
    imagePreview->setAccessibilityIdentifier("programStory.image");
    userProfileImage = std::make_shared<platform::UIImageView>(platform::CGRect{18, 40, 32, 32});
    lblUserName = std::make_shared<platform::UILabel>(platform::CGRect{58, 40, bounds.size.width - 120, 32});
    lblUserName->setTextColor(platform::UIColor::white());
    lblUserName->setFont(platform::UIFont::boldSystemFont(14));
    lblUserName->setAccessibilityIdentifier("programStory.title");
    closeButton = std::make_shared<platform::UIButton>(platform::CGRect{bounds.size.width - 52, 36, 44, 40});
    closeButton->setTitle("X");
    closeButton->setTitleColor(platform::UIColor::white());
    closeButton->setAccessibilityIdentifier("programStory.close");
    closeButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { closeStory(); });
    // Added back to front: the video and picture fill the page, so the avatar, title and close
    // button must follow to stay visible and touchable.
    for (const auto& part :
         {videoView, std::shared_ptr<platform::UIView>(imagePreview),
          std::shared_ptr<platform::UIView>(userProfileImage), std::shared_ptr<platform::UIView>(lblUserName),
          std::shared_ptr<platform::UIView>(closeButton)}) {
        view()->addSubview(part);
    }
    // With no programme at `pageIndex` there is no presenter and no request: the page stays black,
    // but its close button already works.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(items.size())) {
        return;
    }
    const auto& programme = items[static_cast<std::size_t>(pageIndex)];
    const std::string base = storyModel && storyModel->meta ? storyModel->meta->imagePath : std::string();
    userProfileImage->layer()->setCornerRadius(userProfileImage->frame().size.height / 2);
    // The avatar uses the base path of the programme list, not of the story answer, which has not
    // arrived yet. A base "img/" and a picture "/a.png" give "img/100/a.png"; a missing picture
    // gives "img/100-".
    loadImageFromUrlString(*userProfileImage, base + "100" + programme.programImage.value_or("-"));
    lblUserName->setText(programme.programTitle.value_or("-"));
    presenter = std::make_unique<StoryPresenter>(this);
    presenter->getStoryProgram(programme.programId);
}

void PreviewStoryViewController::viewDidAppear(bool animated) {
    platform::UIViewController::viewDidAppear(animated);
    isOnScreen_ = true;
    // A bar that was frozen when the page left goes on from the same point. One whose answer came
    // before the page appeared has not started yet, and the call below starts it.
    if (SPB && barStarted_ && SPB->isPaused()) {
        SPB->setPaused(false);
    }
    startBarIfShown();
}

void PreviewStoryViewController::viewDidDisappear(bool animated) {
    platform::UIViewController::viewDidDisappear(animated);
    isOnScreen_ = false;
    if (SPB && barStarted_) {
        SPB->setPaused(true);
    }
    stopPlayer();
}

// A null parent means removal from the pager. This may follow viewDidDisappear, and repeating the
// steps changes nothing: a frozen bar keeps its time and stopPlayer skips a missing player.
void PreviewStoryViewController::didMove(platform::UIViewController* parent) {
    platform::UIViewController::didMove(parent);
    if (parent == nullptr) {
        isOnScreen_ = false;
        if (SPB && barStarted_) {
            SPB->setPaused(true);
        }
        stopPlayer();
    }
}

void PreviewStoryViewController::showStoryProgram(const StoryProgramModel& model) {
    // An answer without items or without its base paths plays nothing.
    if (!model.data || model.data->empty() || !model.meta) {
        return;
    }
    std::cout << "Story Program Model : " << model.data->front().programId << std::endl;
    // Stored before setupProgressBar, which takes the number of segments from `item` and may start
    // playing at once.
    item = *model.data;
    storyProgramModel = model;
    setupProgressBar();
}

void PreviewStoryViewController::setupProgressBar() {
    // Fallback height when there is no key window, scene or status bar manager; the bar then sits
    // at 20 + 5 = 25 points.
    double statusBar = 20;
    if (auto* window = platform::UIApplication::shared().keyWindow()) {
        const auto* scene = window->windowScene();
        if (const auto* manager = scene ? scene->statusBarManager() : nullptr) {
            statusBar = manager->statusBarFrame.size.height;
        }
    }
    SPB = std::make_shared<SegmentedProgressBar>(static_cast<int>(item.size()), kImageDuration);
    SPB->setFrame({18, statusBar + 5, view()->frame().size.width - 150, 3});
    SPB->delegate = this;
    SPB->setTopColor(platform::UIColor::white());
    SPB->setBottomColor(platform::UIColor::white().withAlphaComponent(0.25));
    SPB->padding = 2;
    SPB->currentAnimationIndex = 0;
    // Only a starting value: for a picture, or a video with a valid address, playItem sets the
    // real time before the segment reads it.
    SPB->duration = 0;
    view()->addSubview(SPB);
    view()->bringSubviewToFront(SPB.get());
    // An image view ignores touches by default, so without this the tap and hold below would never
    // fire.
    imagePreview->setUserInteractionEnabled(true);
    imageTap_ = std::make_shared<platform::UITapGestureRecognizer>();
    imageTap_->addAction([this](platform::UIGestureRecognizer&) { tapOn(); });
    imagePreview->addGestureRecognizer(imageTap_);
    hold_ = std::make_shared<platform::UILongPressGestureRecognizer>();
    hold_->minimumPressDuration = 0.2;
    hold_->addAction([this](platform::UIGestureRecognizer& gesture) { handleHold(gesture.state()); });
    imagePreview->addGestureRecognizer(hold_);
    // A recogniser belongs to one view at a time, so the video area needs its own tap beside the
    // picture's.
    videoTap_ = std::make_shared<platform::UITapGestureRecognizer>();
    videoTap_->addAction([this](platform::UIGestureRecognizer&) { tapOn(); });
    videoView->addGestureRecognizer(videoTap_);
    startBarIfShown();
}

// Called both when the answer arrives and when the page appears; the guard lets the first call
// that finds a bar and a visible page through, and just once.
void PreviewStoryViewController::startBarIfShown() {
    if (!SPB || barStarted_ || !isOnScreen_) {
        return;
    }
    barStarted_ = true;
    // The bar reports an index only when it moves on to a later segment, so the first item has to
    // be shown from here.
    playItem(0);
    // Layout is forced before playing because a fill grows to its track's width, which is zero
    // until layoutSubviews has run; the fill would otherwise animate to nothing.
    SPB->layoutIfNeeded();
    SPB->setNeedsLayout();
    SPB->layoutSubviews();
    SPB->playSegment(0);
}

// `index` must be valid, as it is not checked here. The cast drops the decimals: base "img/",
// width 390.0 and picture "/b.jpg" give "img/390/b.jpg", and a missing picture gives "img/390-".
std::string PreviewStoryViewController::imageAddress(int index) const {
    const std::string base =
        storyProgramModel && storyProgramModel->meta ? storyProgramModel->meta->imagePath : "";
    return base + std::to_string(static_cast<long long>(widhtScreen)) +
           item[static_cast<std::size_t>(index)].storyImage.value_or("-");
}

// Clearing `player` also tells a pending duration callback that its video is over. Further calls
// do nothing.
void PreviewStoryViewController::stopPlayer() {
    if (player) {
        player->pause();
        player->replaceCurrentItem(nullptr);
        player.reset();
    }
}

// Runs before the bar starts segment `index`, so a duration set here applies to that segment.
void PreviewStoryViewController::playItem(int index) {
    if (index < 0 || index >= static_cast<int>(item.size()) || !storyProgramModel ||
        !storyProgramModel->meta) {
        return;
    }
    // The item before stops, whatever comes next.
    stopPlayer();
    const auto& story = item[static_cast<std::size_t>(index)];
    if (!story.isVideo()) {
        // Set again for each picture, because a video before it leaves its own length behind.
        SPB->duration = kImageDuration;
        imagePreview->setHidden(false);
        videoView->setHidden(true);
        loadImageFromUrlString(*imagePreview, imageAddress(index));
        return;
    }
    imagePreview->setHidden(true);
    videoView->setHidden(false);
    const auto url = platform::URL::parse(storyProgramModel->meta->videoPath + story.linkVideo.value_or("-"));
    if (!url) {
        return;
    }
    player = std::make_shared<platform::AVPlayer>(*url);
    auto layer = std::make_shared<platform::AVPlayerLayer>(player);
    layer->setFrame(view()->bounds());
    videoView->layer()->addSublayer(layer);
    // The segment waits for the video's length: it starts again with it once known.
    SPB->duration = 1e9;
    const platform::WeakRef<PreviewStoryViewController> weakSelf(this);
    auto asset = std::make_shared<platform::AVAsset>(*url);
    // The callback may come late. It holds the page weakly and gives up if the page, bar or player
    // is gone or the bar has moved on: the length of item 1 is dropped once item 2 is playing.
    asset->loadDurationAsynchronously([weakSelf, asset, index](platform::CMTime duration) {
        auto* page = weakSelf.get();
        if (!page || !page->SPB || page->SPB->currentAnimationIndex != index || !page->player) {
            return;
        }
        page->SPB->duration =
            duration.isNumeric() ? duration.seconds() : PreviewStoryViewController::kImageDuration;
        auto& segment = page->SPB->segments()[static_cast<std::size_t>(index)];
        // Removing the animation ends it as unfinished, so its completion does not advance the
        // bar.
        segment.topSegmentView->layer()->removeAllAnimations();
        auto empty = segment.topSegmentView->frame();
        // The running animation had already set the frame to full width; without a reset to zero
        // the new one would have nothing left to fill.
        empty.size.width = 0;
        segment.topSegmentView->setFrame(empty);
        // playSegment releases any pause, so the pause of a page that is off screen is noted first
        // and put back afterwards.
        const bool held = page->SPB->isPaused() && !page->isOnScreen_;
        page->SPB->playSegment(index);
        if (held) {
            page->SPB->setPaused(true);
        }
    });
    player->play();
}

// Skipping the last segment ends the bar, so a tap there moves to the next programme or closes the
// player.
void PreviewStoryViewController::tapOn() {
    if (SPB && barStarted_) {
        SPB->skipSegment();
    }
}

void PreviewStoryViewController::handleHold(platform::UIGestureRecognizer::State state) {
    if (!SPB) {
        return;
    }
    if (state == platform::UIGestureRecognizer::State::began) {
        SPB->setPaused(true);
    } else if (state == platform::UIGestureRecognizer::State::ended) {
        SPB->setPaused(false);
    }
}

void PreviewStoryViewController::showNextPage() {
    // With three programmes, page 2 dismisses the player, while pages 0 and 1 ask the host for the
    // page after them.
    if (pageIndex == static_cast<int>(items.size()) - 1) {
        stopPlayer();
        dismiss(true);
        return;
    }
    if (auto* story = host.get()) {
        story->showPage(pageIndex + 1);
    }
}

void PreviewStoryViewController::closeStory() {
    // Dismissing may release this screen: the player stops first.
    stopPlayer();
    dismiss(true);
}

} // namespace orvo
