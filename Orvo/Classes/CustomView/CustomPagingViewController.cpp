/*
 * Replaces the pager's view with one that stacks the menu above the pages. loadView hands the
 * pager's collection view and page view to a CustomPagingView and has it lay down its constraints;
 * later option changes only adjust the stored height constraint.
 */
#include "Classes/CustomView/CustomPagingViewController.hpp"

#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <utility>

namespace orvo {

using namespace platform;

CustomPagingView::CustomPagingView(const PagingOptions& options,
                                   std::shared_ptr<UICollectionView> collectionView,
                                   std::shared_ptr<UIView> pageView)
    : UIView(UIScreen::main().bounds()), options_(options), collectionView_(std::move(collectionView)),
      pageView_(std::move(pageView)) {
    // Both become subviews here, before setupConstraints, since constraints can only be activated
    // between views that share an ancestor.
    addSubview(collectionView_);
    addSubview(pageView_);
}

void CustomPagingView::setupConstraints() {
    // Otherwise the autoresizing masks would add constraints of their own that conflict with those
    // below.
    pageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    collectionView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Kept apart from the others so that didChangeOptions can reach it and change its constant.
    menuHeightConstraint = collectionView_->heightAnchor().constraint(options_.menuHeight());
    menuHeightConstraint->setActive(true);
    // The pages have no height of their own: in a safe area 800 high, a menu of 50 leaves them
    // 750.
    NSLayoutConstraint::activate({
        collectionView_->leadingAnchor().constraint(leadingAnchor()),
        collectionView_->trailingAnchor().constraint(trailingAnchor()),
        collectionView_->topAnchor().constraint(safeAreaLayoutGuide().topAnchor()),
        pageView_->leadingAnchor().constraint(leadingAnchor()),
        pageView_->trailingAnchor().constraint(trailingAnchor()),
        pageView_->bottomAnchor().constraint(safeAreaLayoutGuide().bottomAnchor()),
        pageView_->topAnchor().constraint(collectionView_->bottomAnchor()),
    });
}

void CustomPagingViewController::loadView() {
    auto view = std::make_shared<CustomPagingView>(options(), collectionView(), pageViewController()->view());
    view->setupConstraints();
    setView(view);
}

void CustomPagingViewController::didChangeOptions() {
    // Nothing is lost by returning early, since loadView reads the options current at that time.
    if (!isViewLoaded()) {
        return;
    }
    // The constraint exists only once setupConstraints has run, so it is tested along with the
    // view's type.
    if (auto* paging = dynamic_cast<CustomPagingView*>(view().get());
        paging && paging->menuHeightConstraint) {
        paging->menuHeightConstraint->setConstant(options().menuHeight());
    }
}

} // namespace orvo
