/*
 * Exercises the views that stand in for content while a list loads, is empty or has failed, and
 * the helpers that put a spinner on a view. An error is shown through EmptyLoadingView on its
 * inner ErrorView, and a tap on the button there travels back out to the delegate. The header,
 * cells and footers come from nibs, so reading their parts also checks that the outlets are
 * connected. The spinner helpers queue their work, which is why those tests advance the main run
 * loop before they look at the result.
 */
#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Extension/Extension+UIViewLoadingIndicator.hpp"
#include "KitFixture.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UINib.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

class StateViews : public KitFixture {};

class TryAgainLog : public EmptyLoadingViewDelegate {
public:
    void didClickTryAgain() override { ++taps; }
    // A count rather than a flag, so a tap delivered twice would show up as 2.
    int taps = 0;
};

TEST_F(StateViews, ErrorStateShowsTheButtonOnlyWithATitle) {
    auto view = std::make_shared<EmptyLoadingView>();
    ErrorView& panel = *view->errorView.get();
    EXPECT_EQ(view->loadingIndicatorView->color(), UIColor::systemRed());
    EXPECT_EQ(panel.tryAgainButton->layer()->borderWidth(), 1);

    // Started first so that showError has a running spinner to stop.
    view->loadingIndicatorView->startAnimating();
    view->showError("No connection", "Check your network", std::nullopt);
    EXPECT_FALSE(view->loadingIndicatorView->isAnimating());
    EXPECT_EQ(panel.alpha(), 1);
    EXPECT_EQ(panel.titleLabel->text(), "No connection");
    EXPECT_EQ(panel.descriptionLabel->text(), "Check your network");
    EXPECT_EQ(panel.iconImageView->image()->name(), "ic_sad_face");
    EXPECT_EQ(panel.tryAgainButton->alpha(), 0);
    EXPECT_EQ(panel.tryAgainButton->superview() != nullptr, true) << "the button keeps its place";

    // The same view is used again on purpose: the description from the first call must not survive
    // a call that passes none.
    view->showError("No connection", std::nullopt, "Try Again");
    EXPECT_EQ(panel.tryAgainButton->alpha(), 1);
    EXPECT_EQ(panel.tryAgainButton->title(normal), "Try Again");
    EXPECT_EQ(panel.descriptionLabel->text(), "") << "none clears the label";
}

TEST_F(StateViews, TryAgainReachesTheScreenThroughBothViews) {
    auto screen = std::make_shared<UIViewController>();
    show(screen);
    auto view = std::make_shared<EmptyLoadingView>();
    // The view gets a real frame inside a shown screen, and the transaction is flushed before the
    // tap, so the button has its place on screen by then.
    view->setFrame(screen->view()->bounds());
    screen->view()->addSubview(view);
    TryAgainLog log;
    view->delegate = &log;
    view->showError("Oops", "Something went wrong", "Try Again");
    CATransaction::flush();
    TapSimulator::tap(*view->errorView->tryAgainButton.get());
    EXPECT_EQ(log.taps, 1);
    view->delegate = nullptr;
    // Calls the handler directly with no delegate set: it must get through without one, and the
    // count stays at 1.
    view->errorView->tryAgainButtonDidClicked();
    EXPECT_EQ(log.taps, 1);
}

TEST_F(StateViews, TitleHeaderMakesRoomForTheIndicatorOnlyWhileLoading) {
    auto header = std::dynamic_pointer_cast<ItemTitleHeader>(UINib("ItemTitleHeader").instantiate().front());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->backgroundColor(), UIColor::rgb255(58, 58, 58));
    // The header's constraints are weak pointers and have to be locked for each read.
    EXPECT_EQ(header->titleLeadingConstraint.lock()->constant(), 0);
    EXPECT_EQ(header->loadingWidthConstraint.lock()->constant(), 0);
    header->startLoading("Searching...");
    EXPECT_EQ(header->titleLabel->text(), "Searching...");
    EXPECT_TRUE(header->loadingIndicatorView->isAnimating());
    EXPECT_EQ(header->titleLeadingConstraint.lock()->constant(), 10);
    EXPECT_EQ(header->loadingWidthConstraint.lock()->constant(), 20);
    // The spinner's frame has the new width without the test asking for a layout, so changing the
    // constant alone would not be enough.
    EXPECT_EQ(header->loadingIndicatorView->frame().width(), 20);
    header->stopLoading();
    // Stopping without a title empties the label; the loading text is not kept.
    EXPECT_EQ(header->titleLabel->text(), "");
    EXPECT_FALSE(header->loadingIndicatorView->isAnimating());
    EXPECT_EQ(header->loadingIndicatorView->frame().width(), 0);
}

TEST_F(StateViews, ListCellsConnectTheirParts) {
    auto cell = std::dynamic_pointer_cast<EmptyErrorCollectionViewCell>(
        UINib("EmptyErrorCollectionViewCell").instantiate().front());
    cell->configure("Nothing here", std::nullopt, UIImage::named("ic_sad_face"));
    EXPECT_EQ(cell->titleLabel->text(), "Nothing here");
    EXPECT_EQ(cell->descriptionLabel->text(), "");
    auto footer = std::dynamic_pointer_cast<LoadingCollectionReusableView>(
        UINib("LoadingCollectionReusableView").instantiate().front());
    EXPECT_EQ(footer->loadingIndicatorView->color(), UIColor::systemRed());
    auto row =
        std::dynamic_pointer_cast<LoadingTableViewCell>(UINib("LoadingTableViewCell").instantiate().front());
    EXPECT_NE(row->loadingIndicatorView.get(), nullptr);
    auto plain = std::dynamic_pointer_cast<FooterCollectionReusableView>(
        UINib("FooterCollectionReusableView").instantiate().front());
    EXPECT_NE(plain->indicatorFooterView.get(), nullptr);
}

// Looks at direct subviews only and returns them in subview order, so a later indicator comes
// after an earlier one. The pointers are borrowed and are good only while the view keeps those
// subviews.
std::vector<UIActivityIndicatorView*> indicatorsOf(UIView& view) {
    std::vector<UIActivityIndicatorView*> found;
    for (const auto& subview : view.subviews())
        if (auto* indicator = dynamic_cast<UIActivityIndicatorView*>(subview.get()))
            found.push_back(indicator);
    return found;
}

TEST_F(StateViews, LoadingIndicatorDoesNothingUnlessEnabled) {
    auto image = std::make_shared<UIView>(CGRect{0, 0, 100, 80});
    image->setBackgroundColor(UIColor::red());
    showLoadingIndicator(*image);
    // Runs the work that is already due, so an empty view afterwards means that nothing was done,
    // not that it is still waiting.
    RunLoop::main().advance(0);
    EXPECT_TRUE(image->subviews().empty());
    EXPECT_EQ(image->backgroundColor(), UIColor::red()) << "not even the background changes";
    // Both results stay alive until the comparison ends, so different addresses really mean two
    // objects.
    EXPECT_NE(loadingIndicator(*image), loadingIndicator(*image)) << "a fresh indicator each time";
    EXPECT_EQ(loadingIndicator(*image)->style(), UIActivityIndicatorViewStyle::whiteLarge);
}

TEST_F(StateViews, LoadingIndicatorWorkIsQueuedAndHideStopsEveryIndicator) {
    auto image = std::make_shared<UIView>(CGRect{0, 0, 100, 80});
    setLoadingIndicatorEnabled(*image, true);
    setLoadingIndicatorStyle(*image, UIActivityIndicatorViewStyle::white);
    showLoadingIndicator(*image);
    EXPECT_TRUE(image->subviews().empty()) << "the work waits for the main queue";
    // A second call before the queue has run. Neither call sees an indicator of the other, and the
    // view ends up with two.
    showLoadingIndicator(*image);
    RunLoop::main().advance(0);
    auto indicators = indicatorsOf(*image);
    ASSERT_EQ(indicators.size(), 2u);
    EXPECT_EQ(image->backgroundColor(), UIColor::black());
    EXPECT_EQ(indicators[0]->style(), UIActivityIndicatorViewStyle::white);
    // The middle of the 100 by 80 view is (50, 40).
    EXPECT_EQ(indicators[1]->center(), (CGPoint{50, 40}));
    // With the flag on, the view remembers an indicator, and it is the one added last;
    // indicators[0] can no longer be reached this way.
    EXPECT_EQ(loadingIndicator(*image).get(), indicators[1]);

    hideLoadingIndicator(*image);
    RunLoop::main().advance(0);
    // Hiding paints the background white. It does not bring back what was there before, which here
    // was no colour set by the test.
    EXPECT_EQ(image->backgroundColor(), UIColor::white());
    for (auto* indicator : indicatorsOf(*image))
        EXPECT_FALSE(indicator->isAnimating());
    EXPECT_EQ(indicatorsOf(*image).size(), 2u) << "stopped, not removed";
}

TEST_F(StateViews, TurningTheFlagOffLeavesASpinningIndicator) {
    auto image = std::make_shared<UIView>(CGRect{0, 0, 100, 80});
    setLoadingIndicatorEnabled(*image, true);
    showLoadingIndicator(*image);
    RunLoop::main().advance(0);
    // The flag also gates hiding. A caller who wants the spinner stopped has to hide first, let
    // the queue run and then turn the flag off.
    setLoadingIndicatorEnabled(*image, false);
    hideLoadingIndicator(*image);
    RunLoop::main().advance(0);
    EXPECT_TRUE(indicatorsOf(*image).front()->isAnimating());
}

} // namespace
