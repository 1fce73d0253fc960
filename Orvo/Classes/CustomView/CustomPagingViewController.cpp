#include "Classes/CustomView/CustomPagingViewController.hpp"

#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using namespace platform;

PagingViewController::PagingViewController(PagingOptions options)
    : options_(options), pageViewController_(std::make_shared<UIViewController>()) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    collectionView_ = std::make_shared<UICollectionView>(CGRect{}, layout);
}

CustomPagingView::CustomPagingView(const PagingOptions& options,
                                   std::shared_ptr<UICollectionView> collectionView,
                                   std::shared_ptr<UIView> pageView)
    : UIView(UIScreen::main().bounds()) {
    for (const std::shared_ptr<UIView>& part : {std::static_pointer_cast<UIView>(collectionView), pageView}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(part);
    }
    menuHeightConstraint = collectionView->heightAnchor().constraint(options.menuHeight);
    NSLayoutConstraint::activate({
        collectionView->leadingAnchor().constraint(leadingAnchor()),
        collectionView->trailingAnchor().constraint(trailingAnchor()),
        collectionView->topAnchor().constraint(safeAreaLayoutGuide().topAnchor()),
        menuHeightConstraint,
        pageView->leadingAnchor().constraint(leadingAnchor()),
        pageView->trailingAnchor().constraint(trailingAnchor()),
        pageView->topAnchor().constraint(collectionView->bottomAnchor()),
        pageView->bottomAnchor().constraint(safeAreaLayoutGuide().bottomAnchor()),
    });
}

void CustomPagingViewController::loadView() {
    setView(std::make_shared<CustomPagingView>(options(), collectionView(), pageViewController()->view()));
}

} // namespace orvo
