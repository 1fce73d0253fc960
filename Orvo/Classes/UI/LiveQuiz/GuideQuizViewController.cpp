/*
 * Shows a quiz's introduction and follows its status document to decide whether play can be
 * tapped. The picture address and the description are read once, in viewDidLoad, so they must be
 * set before the view loads; liveQuizId is read again on each appearance and on play. The status
 * listener runs from viewWillAppear to viewWillDisappear, and each snapshot goes through
 * handleStatus to the play button.
 */
#include "Classes/UI/LiveQuiz/GuideQuizViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizViewController.hpp"
#include "Classes/UI/LiveQuiz/QuizDocumentListener.hpp"
#include "Classes/UI/LiveQuiz/QuizImages.hpp"
#include "Extension/Extension+HTML.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <cstdio>

namespace orvo {

GuideQuizViewController::GuideQuizViewController() : platform::UIViewController("GuideQuizViewController") {
    // Registered here because the view loads later, by the nib name given to the base class.
    registerPlainScreenNib(nibName());
    registerQuizImages();
}

GuideQuizViewController::~GuideQuizViewController() {
    statusListener_.remove();
}

void GuideQuizViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Comes first, since the lines below fill and place the views it creates.
    buildViews();
    kits::imagecache::setImage(*headerImage, headerUrl, platform::UIImage::named("placeholder_portrait"));
    if (auto text = htmlToAttributedString(descQuiz)) {
        descTextView->setAttributedText(std::move(*text));
    }
    // Without scrolling the text view has to show its whole text, which is why its height is
    // fitted below.
    descTextView->setScrollEnabled(false);
    descTextView->setEditable(false);
    // A 16:9 header across the screen: a width of 375 gives a height of 210.9375, and the text
    // starts 16 points below it.
    heightImageViewConst = platform::UIScreen::main().bounds().size.width * 9 / 16;
    const double width = view()->bounds().size.width;
    headerImage->setFrame({0, 0, width, heightImageViewConst});
    descTextView->setFrame({16, heightImageViewConst + 16, width - 32, 0});
    descTextView->sizeToFit();
    // sizeToFit may also narrow the view to a short text, so the full width is put back and only
    // the fitted height is kept.
    auto frame = descTextView->frame();
    frame.size.width = width - 32;
    descTextView->setFrame(frame);
}

void GuideQuizViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(platform::UIColor::rgb255(18, 18, 20));
    const auto bounds = root->bounds();
    headerImage = std::make_shared<platform::UIImageView>();
    headerImage->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    headerImage->setClipsToBounds(true);
    headerImage->setAccessibilityIdentifier("guide.header");
    descTextView = std::make_shared<platform::UITextView>();
    descTextView->setBackgroundColor(platform::UIColor::clear());
    descTextView->setTextColor(platform::UIColor::white());
    descTextView->setAccessibilityIdentifier("guide.description");
    playButton = std::make_shared<platform::UIButton>();
    playButton->setTitle("PLAY");
    playButton->titleLabel()->setFont(platform::UIFont::boldSystemFont(16));
    playButton->setTitleColor(platform::UIColor::white());
    playButton->setBackgroundColor(kPlayGrey);
    // Stays grey and disabled until a snapshot reports the quiz as active.
    playButton->setEnabled(false);
    playButton->layer()->setCornerRadius(22);
    // In a view 800 high the button spans 690 to 734; the flexible top margin keeps the 66 points
    // under it when the height changes.
    playButton->setFrame({24, bounds.size.height - 110, bounds.size.width - 48, 44});
    playButton->setAutoresizingMask(platform::flexibleTopMargin | platform::flexibleWidth);
    playButton->setAccessibilityIdentifier("guide.play");
    root->addSubview(headerImage);
    root->addSubview(descTextView);
    root->addSubview(playButton);
    // Held weakly, so the action doesn't keep the screen alive through its own button and does
    // nothing once the screen is gone.
    platform::WeakRef<GuideQuizViewController> self = this;
    playButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* screen = self.get()) {
            screen->playButtonAction();
        }
    });
}

void GuideQuizViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    setupNavigationBar(*this, "", false, TypeAnalytic::other);
    observeQuizStatus();
}

void GuideQuizViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    // One listener while the guide shows; it ends when the guide is covered or closed.
    statusListener_.remove();
}

void GuideQuizViewController::observeQuizStatus() {
    // Keeps a repeated call from opening a second listener while one is running.
    if (statusListener_.isActive()) {
        return;
    }
    statusListener_ =
        listenToQuizDocument("statusQuiz", liveQuizId, this, &GuideQuizViewController::handleStatus);
}

void GuideQuizViewController::handleStatus(const std::optional<platform::DocumentState>& snapshot,
                                           const std::optional<platform::FirestoreError>& error) {
    const boost::json::object* data = quizDocumentData(snapshot, error);
    // A snapshot without usable data leaves the button as the last good one set it.
    if (data == nullptr) {
        return;
    }
    const bool isActive = quizIsActive(*data);
    // The enabled state and the colour change together, so a quiz that ends while the guide shows
    // turns the button grey again.
    playButton->setEnabled(isActive);
    playButton->setBackgroundColor(isActive ? kPlayRed : kPlayGrey);
}

void GuideQuizViewController::playButtonAction() {
    // Outside a navigation controller there is nothing to push onto, so the tap has no effect.
    auto* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    auto quiz = std::make_shared<LiveQuizViewController>();
    // The quiz is opened by its id before the push, and the bottom-bar flag is set before it too,
    // because UIKit reads that flag when the screen is pushed.
    quiz->open(liveQuizId);
    quiz->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(quiz, true);
}

} // namespace orvo
