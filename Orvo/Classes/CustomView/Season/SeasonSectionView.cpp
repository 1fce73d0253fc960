/*
 * Lays out a season header with a title button and, to its right, a spinner that takes up room
 * only while loading. The constructor builds both views and keeps the two constraints that control
 * the spinner's space. Both public loading methods go through show, which changes title, animation
 * and spacing together.
 */
#include "Classes/CustomView/Season/SeasonSectionView.hpp"

#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <utility>

namespace orvo {

namespace {

constexpr double kSpinnerLeading = 15;
constexpr double kSpinnerWidth = 20;

} // namespace

SeasonSectionView::SeasonSectionView() {
    titleButton = std::make_shared<platform::UIButton>();
    titleButton->setAccessibilityIdentifier("season.title");
    titleButton->setTitleColor(platform::UIColor::white());
    titleButton->titleLabel()->setFont(platform::UIFont::boldSystemFont(13));
    titleButton->imageView()->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    loadingIndicatorView = std::make_shared<platform::UIActivityIndicatorView>();
    for (const auto& part : {std::static_pointer_cast<platform::UIView>(titleButton),
                             std::static_pointer_cast<platform::UIView>(loadingIndicatorView)}) {
        // Without this, constraints made from the view's frame would conflict with the ones added
        // below.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(part);
        part->topAnchor().constraint(topAnchor())->setActive(true);
        part->bottomAnchor().constraint(bottomAnchor())->setActive(true);
    }
    titleButton->leadingAnchor().constraint(leadingAnchor(), 16)->setActive(true);
    // Starts at the title's trailing edge, so the spinner moves along with the length of the text.
    loadingLeadingConstraint =
        loadingIndicatorView->leadingAnchor().constraint(titleButton->trailingAnchor());
    loadingLeadingConstraint->setActive(true);
    loadingWidthConstraint = loadingIndicatorView->widthAnchor().constraint(0.0);
    loadingWidthConstraint->setActive(true);
    // Runs last because show uses both views and both constraints.
    stopLoading(std::nullopt);
}

void SeasonSectionView::startLoading(std::optional<std::string> title) {
    show(std::move(title), true);
}

void SeasonSectionView::stopLoading(std::optional<std::string> title) {
    show(std::move(title), false);
}

void SeasonSectionView::show(std::optional<std::string> title, bool loading) {
    titleButton->setTitle(std::move(title));
    if (loading) {
        loadingIndicatorView->startAnimating();
    } else {
        loadingIndicatorView->stopAnimating();
    }
    // For a title ending at x 96, the spinner spans 111 to 131 while loading and shrinks to zero
    // width at 96 when idle.
    loadingLeadingConstraint->setConstant(loading ? kSpinnerLeading : 0);
    loadingWidthConstraint->setConstant(loading ? kSpinnerWidth : 0);
    setNeedsUpdateConstraints();
    layoutIfNeeded();
}

} // namespace orvo
