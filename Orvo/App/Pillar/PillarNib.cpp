/*
 * Builds the root container's view tree in code and registers it under a nib name. When the nib is
 * instantiated, makePillarViews creates the views, ties them together with constraints, and, if
 * the owner is a PillarViewController, fills its outlets and makes it the pills' data source and
 * delegate. Only the root is returned; the other views live on as its descendants.
 */
#include "App/Pillar/PillarNib.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UGC/Upload/ProgressBarView.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;

namespace {

std::vector<std::shared_ptr<platform::UIView>> makePillarViews(platform::Object* owner) {
    // Null for a missing owner or one of another class; the tree is then still built, but no
    // outlet or action is connected.
    auto* pillar = dynamic_cast<PillarViewController*>(owner);
    double width = platform::UIScreen::main().bounds().size.width;
    double height = platform::UIScreen::main().bounds().size.height;

    auto root = std::make_shared<platform::UIView>(CGRect{0, 0, width, height});
    auto main = std::make_shared<platform::UIView>();
    main->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The order of adding sets the stacking: content at the bottom, the pill bar over it, the
    // upload bar on top.
    root->addSubview(main);

    auto bar = std::make_shared<platform::UIView>(CGRect{0, 0, width, 71});
    bar->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto searchRow = std::make_shared<platform::UIView>(CGRect{0, 0, width, 36});
    auto search = std::make_shared<platform::UIButton>(CGRect{16, 6, width - 32, 24});
    search->setAccessibilityIdentifier("pillar.search");
    // The width leaves equal margins inside the button: on a 375 wide screen the button is 343 and
    // the label 319, so 12 remain on either side.
    auto searchLabel = std::make_shared<platform::UILabel>(CGRect{12, 0, width - 56, 24});
    searchLabel->setText("Search");
    // Lets touches on the text reach the button beneath it.
    searchLabel->setUserInteractionEnabled(false);
    search->addSubview(searchLabel);
    searchRow->addSubview(search);
    // Starts where the 36 high search row ends; 36 + 35 gives the bar's height of 71.
    auto pillRow = std::make_shared<platform::UIView>(CGRect{0, 36, width, 35});
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    auto pills = std::make_shared<platform::UICollectionView>(CGRect{8, 7, width - 16, 21}, layout);
    pills->setAccessibilityIdentifier("pillar.pills");
    pillRow->addSubview(pills);
    bar->addSubview(searchRow);
    bar->addSubview(pillRow);
    root->addSubview(bar);

    auto upload = std::make_shared<ProgressBarView>(CGRect{0, 0, width, 35});
    upload->setHidden(true);
    upload->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(upload);

    // Everything starts below the status bar: the bar and the upload bar at the safe area's top,
    // the content area offset from it.
    auto& safeArea = root->safeAreaLayoutGuide();
    // The cast gives both list elements one type, which the braced list needs.
    for (const auto& view : {bar, std::static_pointer_cast<platform::UIView>(upload)}) {
        view->topAnchor().constraint(safeArea.topAnchor())->setActive(true);
        view->leadingAnchor().constraint(root->leadingAnchor())->setActive(true);
        view->trailingAnchor().constraint(root->trailingAnchor())->setActive(true);
    }
    bar->heightAnchor().constraint(71)->setActive(true);

    // Kept in a variable because the controller later changes its constant to make room for the
    // bars.
    auto topConstraint = main->topAnchor().constraint(safeArea.topAnchor(), 71);
    topConstraint->setActive(true);
    main->leadingAnchor().constraint(root->leadingAnchor())->setActive(true);
    main->trailingAnchor().constraint(root->trailingAnchor())->setActive(true);
    // Pinned to the root's edge, not the safe area, so content reaches the bottom of the screen.
    main->bottomAnchor().constraint(root->bottomAnchor())->setActive(true);

    if (pillar) {
        pillar->mainView = main.get();
        pillar->pillarView = bar.get();
        pillar->searchRowView = searchRow.get();
        pillar->searchButton = search.get();
        pillar->searchLabel = searchLabel.get();
        pillar->pillRowView = pillRow.get();
        pillar->pillColView = pills.get();
        pillar->mainViewTopConstraint = topConstraint;
        pillar->progressUploadView = upload.get();
        pills->setDataSource(pillar);
        pills->setDelegate(pillar);
        search->addTarget(pillar, &PillarViewController::searchButtonTapped, platform::touchUpInside);
    }
    return {root};
}

} // namespace

void registerPillarNib() {
    if (!platform::UINib::exists("PillarViewController")) {
        platform::UINib::registerNib("PillarViewController", makePillarViews);
    }
}

} // namespace orvo
