/*
 * Shows a finished quiz's score, from the request to the layout. viewDidLoad builds the views in
 * code and then the presenter; each appearance asks the presenter for the result, and the answer
 * comes back through onResultSuccess, which picks the winner's or the no-points layout. The views
 * of both layouts exist from the start, and showResultState switches between them. closeAction
 * pops to the root itself, while a disappearance for another reason is turned into the same pop by
 * viewWillDisappear.
 */
#include "Classes/UI/LiveQuiz/ResultQuizViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"
#include "Classes/UI/LiveQuiz/QuizImages.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/VectorAnimationView.hpp"

#include <string>
#include <vector>

namespace orvo {

namespace {

// Holds only the styling the score labels share; buildViews gives each one its frame, and text is
// set there or when the result arrives.
std::shared_ptr<platform::UILabel> resultLabel(double size, bool bold, const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
    label->setTextColor(platform::UIColor::white());
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

ResultQuizViewController::ResultQuizViewController()
    : platform::UIViewController("ResultQuizViewController") {
    // Registration happens at construction, before the view loads, because buildViews looks its
    // images up by name.
    registerPlainScreenNib(nibName());
    registerQuizImages();
}

void ResultQuizViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    buildViews();
    // Created after the views, since the presenter's answers write straight into the labels
    // without checking that they exist.
    presenter = std::make_shared<LiveQuizPresenter>(this);
}

void ResultQuizViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(platform::UIColor::rgb255(18, 18, 20));
    const double width = root->bounds().size.width;
    // Three square areas side by side fill the width, the middle one 30 points higher. On a view
    // 390 wide each is 130, starting at x 0, 130 and 260.
    const double fireworksSide = width / 3;
    fireworksView1 = std::make_shared<platform::UIView>();
    fireworksView2 = std::make_shared<platform::UIView>();
    fireworksView3 = std::make_shared<platform::UIView>();
    fireworksView1->setFrame({0, 90, fireworksSide, fireworksSide});
    fireworksView2->setFrame({fireworksSide, 60, fireworksSide, fireworksSide});
    fireworksView3->setFrame({2 * fireworksSide, 90, fireworksSide, fireworksSide});
    for (const auto& container : {fireworksView1, fireworksView2, fireworksView3}) {
        // The areas stay hidden until a winning result starts them, and they take no touches, so
        // they cannot block the controls.
        container->setHidden(true);
        container->setUserInteractionEnabled(false);
    }
    flagImage = std::make_shared<platform::UIImageView>(platform::UIImage::named("img_flag_quiz"));
    flagImage->setFrame({width / 2 - 60, 110, 120, 40});
    mainImage = std::make_shared<platform::UIImageView>(platform::UIImage::named("trophy"));
    mainImage->setFrame({width / 2 - 80, 170, 160, 160});
    mainImage->setAccessibilityIdentifier("result.image");
    statusTitleLabel = resultLabel(24, true, "result.title");
    statusTitleLabel->setFrame({16, 350, width - 32, 32});
    answerCountLabel = resultLabel(14, false, "result.answers");
    answerCountLabel->setText("Your quiz result");
    answerCountLabel->setFrame({16, 390, width - 32, 20});
    totalPoinLabel = resultLabel(48, true, "result.points");
    totalPoinLabel->setFrame({16, 420, width - 32, 56});
    pointsLabel = resultLabel(16, false, "result.pointsCaption");
    pointsLabel->setText("Points");
    pointsLabel->setFrame({16, 478, width - 32, 22});
    footerLabel = resultLabel(15, false, "result.footer");
    footerLabel->setText("You scored no points this time. Join our next Trivia Quiz!");
    footerLabel->setNumberOfLines(2);
    // Starts at the same height as the score label (420), so the two must not be visible together;
    // showResultState shows one and hides the other.
    footerLabel->setFrame({24, 420, width - 48, 44});
    footerLabel->setHidden(true);
    closeButton = std::make_shared<platform::UIButton>();
    closeButton->setTitle("\u2715");
    closeButton->titleLabel()->setFont(platform::UIFont::boldSystemFont(20));
    closeButton->setTitleColor(platform::UIColor::white());
    closeButton->setFrame({width - 56, 44, 44, 44});
    closeButton->setAccessibilityIdentifier("result.close");
    // The order is the stacking order: fireworks go in first and play behind the texts, and the
    // close button goes in last and stays on top.
    for (const auto& child : std::vector<std::shared_ptr<platform::UIView>>{
             fireworksView1, fireworksView2, fireworksView3, flagImage, mainImage, statusTitleLabel,
             answerCountLabel, totalPoinLabel, pointsLabel, footerLabel, closeButton}) {
        root->addSubview(child);
    }
    // The screen owns the button and the button keeps this action, so a strong reference here
    // would form a cycle and keep both alive.
    platform::WeakRef<ResultQuizViewController> self = this;
    closeButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* screen = self.get()) {
            screen->closeAction();
        }
    });
}

void ResultQuizViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    setupNavigationBar(*this, "", true, TypeAnalytic::other);
    if (presenter) {
        // Asked again on each appearance, not once per load. A screen opened without a quiz id
        // asks for quiz 0.
        presenter->fetchResult(liveQuizId.value_or(0));
    }
}

void ResultQuizViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    // Leaving in some other way, such as the back button, would otherwise uncover the screen
    // below; this sends the player to the root instead. After closeAction the pop is already under
    // way.
    if (!isCloseClicked) {
        popToRoot(*this);
    }
}

void ResultQuizViewController::closeAction() {
    // Must be set before the pop, because the pop makes the screen disappear and viewWillDisappear
    // reads the flag.
    isCloseClicked = true;
    popToRoot(*this);
}

void ResultQuizViewController::startLoading() {
    showLoadingIndicator(*this, true, false);
}

void ResultQuizViewController::finishLoading() {
    showLoadingIndicator(*this, false, false);
}

void ResultQuizViewController::onResultSuccess(const std::optional<ResultQuizData>& data) {
    // With no data the labels and images stay as they were.
    if (!data) {
        return;
    }
    // A missing total counts as 0 and so leads to the consolation; a total of 40 shows "40" in the
    // winner's layout.
    const std::int64_t points = data->totalPoint.value_or(0);
    totalPoinLabel->setText(std::to_string(points));
    showResultState(points != 0);
}

// Sets the visibility of the score, caption, flag and footer in both cases, so a later result can
// replace the layout of an earlier one.
void ResultQuizViewController::showResultState(bool isWinner) {
    flagImage->setHidden(!isWinner);
    statusTitleLabel->setHidden(false);
    statusTitleLabel->setText(isWinner ? "CONGRATULATION!" : "Don't Worry!");
    statusTitleLabel->setTextColor(isWinner ? kWinnerBlue : platform::UIColor::white());
    pointsLabel->setHidden(!isWinner);
    totalPoinLabel->setHidden(!isWinner);
    if (!isWinner) {
        totalPoinLabel->setText("0");
    }
    mainImage->setImage(platform::UIImage::named(isWinner ? "trophy" : "ic_icon_no_points"));
    footerLabel->setHidden(isWinner);
    if (isWinner) {
        for (const auto& container : {fireworksView1, fireworksView2, fireworksView3}) {
            playFireworks(*container);
        }
    }
}

void ResultQuizViewController::playFireworks(platform::UIView& container) {
    container.setHidden(false);
    auto animation = std::make_shared<platform::VectorAnimationView>(
        "result_fireworks", platform::Bundle::main().resourcePath("result_fireworks.json"));
    // Uses bounds, not frame, because the animation is placed in the container's own coordinates.
    // With the frame, the middle area's offset of 130 would be applied twice on a view 390 wide.
    animation->setFrame(container.bounds());
    animation->setLoopMode(platform::VectorAnimationView::LoopMode::loop);
    container.addSubview(animation);
    animation->play();
}

} // namespace orvo
