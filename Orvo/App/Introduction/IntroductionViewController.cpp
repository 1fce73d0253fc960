/*
 * Runs the introduction screen with two scroll views, one over the other: the clear one in front
 * takes the swipes, and its offset is copied to the page list behind it. The constructor registers
 * the layout builder, which connects the outlets when it runs with this controller as owner.
 * viewDidLoad then asks the presenter for the pages and sets up both scroll views. The pages come
 * back through showIntro, which reloads the list, and the reload in turn gives the front surface
 * its content width.
 */
#include "App/Introduction/IntroductionViewController.hpp"

#include "App/AppDelegate.hpp"
#include "App/Introduction/IntroductionCollectionCell.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "Extension/ScreenSizeUtil.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

using platform::CGRect;
using platform::CGSize;

namespace {

// How far the pages reach below the screen (their shade runs out of sight).
constexpr platform::CGFloat pageOverhang = 100;

} // namespace

// Passes the base class the name of the interface file; the file itself is registered in the body,
// which must happen before the view is first loaded. The screen height is read once here and used
// later for the page size.
IntroductionViewController::IntroductionViewController()
    : platform::UIViewController("IntroductionViewController"),
      screenHeight(platform::UIScreen::main().bounds().size.height) {
    registerNib();
}

IntroductionViewController::~IntroductionViewController() = default;

void IntroductionViewController::awakeFromNib() {
    auto constraint = bottomHeightCollection.lock();
    if (!constraint) {
        return;
    }
    const bool wide = ScreenSizeUtil::widthClass(platform::UIScreen::main().bounds().size.width) ==
                      ScreenWidthClass::width414;
    constraint->setConstant(wide ? -pageOverhang : 0);
}

void IntroductionViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    platform::UICollectionView* pages = collectionView.get();
    presenter = std::make_unique<IntroductionPresenter>(this);
    // The request goes out before the swipe surface and the list are set up, so the methods that
    // handle its answer test both before using them.
    presenter->getIntro(platform::Bundle::main().shortVersion());

    widhtScreen = platform::UIScreen::main().bounds().size.width;
    scrDuplicate =
        std::make_shared<platform::UIScrollView>(CGRect{0, 0, widhtScreen, screenHeight + pageOverhang});
    scrDuplicate->setBackgroundColor(platform::UIColor::clear());
    scrDuplicate->setShowsHorizontalScrollIndicator(false);
    // Paging stops at multiples of the surface's width, which equals the item width set below. On
    // a screen 390 wide the stops are 0, 390 and 780, each the start of a page.
    scrDuplicate->setPagingEnabled(true);
    scrDuplicate->setDelegate(this);
    scrDuplicate->setAccessibilityIdentifier("intro.swipe");
    auto recognizer = std::make_shared<platform::UITapGestureRecognizer>();
    recognizer->addTarget(this, &IntroductionViewController::tap);
    scrDuplicate->addGestureRecognizer(recognizer);
    if (platform::UIView* container = vwScroll.get()) {
        container->addSubview(scrDuplicate);
    }

    // Without the list outlet only the list's own setup is skipped; the request and the swipe
    // surface are already in place.
    if (pages == nullptr) {
        return;
    }
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->itemSize = CGSize{widhtScreen, screenHeight + pageOverhang};
    layout->minimumInteritemSpacing = 0;
    // With horizontal scrolling this is the gap between pages. It has to stay zero to match the
    // surface's stops: a gap of 10 on 390 wide pages would put the third page at 800 while the
    // surface stops at 780.
    layout->minimumLineSpacing = 0;
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    pages->setCollectionViewLayout(layout);
    pages->setBackgroundColor(platform::UIColor::clear());
    pages->setShowsHorizontalScrollIndicator(false);
    // The controller is the delegate of the list and of the swipe surface, which is why the scroll
    // callbacks check who is calling.
    pages->setDelegate(this);
    pages->setDataSource(this);
    // The cell's interface file has to exist under its name before the list can register it for
    // reuse.
    IntroductionCollectionCell::registerNib();
    pages->registerNib(platform::UINib(IntroductionCollectionCell::reuseIdentifier),
                       IntroductionCollectionCell::reuseIdentifier);
    pages->setContentSize(
        CGSize{view()->bounds().size.width * static_cast<double>(introListDetail.size()), 0});
    scrDuplicate->setContentOffset({0, 0});
}

void IntroductionViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (platform::UINavigationController* navigation = navigationController()) {
        resetNavigationBarAppearance(*navigation);
    }
    // The backdrop is obtained from the application, not from this screen, so the change would
    // outlast the screen if viewWillDisappear did not undo it.
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(platform::UIColor::clear());
        backdrop->setHidden(true);
    }
}

void IntroductionViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        // Puts back fixed values rather than the ones found on appearing: whatever the backdrop
        // looked like before, it is dark grey and visible afterwards.
        backdrop->setBackgroundColor(palette::darkGrey);
        backdrop->setHidden(false);
    }
}

void IntroductionViewController::showIntro(std::vector<IntroductionDataModel> pages) {
    // The pages are stored before the reload because the list's data source methods read them from
    // here.
    introListDetail = std::move(pages);
    if (platform::UIPageControl* dots = pageControl.get()) {
        dots->setNumberOfPages(static_cast<int>(introListDetail.size()));
    }
    if (platform::UICollectionView* list = collectionView.get()) {
        list->reloadData();
    }
}

void IntroductionViewController::doClickSkip() {
    if (AppDelegate* delegate = AppDelegate::current()) {
        delegate->setRootView(true, std::nullopt);
    }
}

void IntroductionViewController::tap(platform::UIGestureRecognizer& recognizer) {
    // A tap on a page neither advances nor selects anything.
    (void)recognizer;
}

int IntroductionViewController::numberOfItems(platform::UICollectionView& list, int section) {
    (void)list, (void)section;
    const int count = static_cast<int>(introListDetail.size());
    // The surface holds no pages of its own, so its scrollable width has to come from the page
    // count: 3 pages in a view 390 wide give 1170. Doing it here keeps it in step with each
    // reload. The height of 0 leaves nothing to scroll vertically, and with no pages the former
    // size stays.
    if (count > 0 && scrDuplicate) {
        scrDuplicate->setContentSize(CGSize{view()->bounds().size.width * count, 0});
    }
    return count;
}

std::shared_ptr<platform::UICollectionViewCell>
IntroductionViewController::cellForItem(platform::UICollectionView& list, platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<IntroductionCollectionCell>(
        list.dequeueReusableCell(IntroductionCollectionCell::reuseIdentifier, indexPath));
    if (!cell) {
        return nullptr;
    }
    CGRect frame = cell->frame();
    // Only the width is matched to the view; the height stays as the layout gave it.
    frame.size.width = view()->bounds().size.width;
    cell->setFrame(frame);
    // An index outside the list makes at() throw, so the count reported by numberOfItems and the
    // stored pages must agree.
    cell->configure(introListDetail.at(static_cast<std::size_t>(indexPath.item)));
    return cell;
}

void IntroductionViewController::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    // Moving the list below can trigger this callback again with the list as sender; the check
    // ends that second call.
    if (&scrollView != scrDuplicate.get()) {
        return;
    }
    if (platform::UICollectionView* list = collectionView.get()) {
        list->setContentOffset({scrDuplicate->contentOffset().x, 0});
    }
}

void IntroductionViewController::scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) {
    if (&scrollView != scrDuplicate.get()) {
        return;
    }
    // The division gives the page index, cut to a whole number: offset 780 at width 390 is page 2,
    // the third dot. This runs once the swipe has come to rest, so the dots do not change during
    // the movement. The width test prevents a division by zero.
    const double width = scrDuplicate->frame().size.width;
    if (platform::UIPageControl* dots = pageControl.get(); dots != nullptr && width > 0) {
        dots->setCurrentPage(static_cast<int>(scrDuplicate->contentOffset().x / width));
    }
}

void IntroductionViewController::registerNib() {
    if (platform::UINib::exists("IntroductionViewController")) {
        return;
    }
    platform::UINib::registerNib("IntroductionViewController", [](platform::Object* owner) {
        auto root = std::make_shared<platform::UIView>(platform::UIScreen::main().bounds());
        root->setBackgroundColor(platform::UIColor::rgb255(0, 23, 47));
        auto list = std::make_shared<platform::UICollectionView>(
            CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>());
        list->setAccessibilityIdentifier("intro.pagesList");
        auto surface = std::make_shared<platform::UIView>();
        auto dots = std::make_shared<platform::UIPageControl>();
        dots->setAccessibilityIdentifier("intro.pages");
        auto skip = std::make_shared<platform::UIButton>();
        skip->setTitle("Skip");
        skip->setTitleColor(platform::UIColor::white());
        skip->setAccessibilityIdentifier("intro.skip");
        // Later views lie in front of earlier ones. The surface must come after the list to
        // receive the swipes, and the dots and the skip button after the surface so that it does
        // not cover them.
        for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{list, surface, dots, skip}) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            root->addSubview(view);
        }
        for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{list, surface}) {
            view->topAnchor().constraint(root->topAnchor())->setActive(true);
            view->leadingAnchor().constraint(root->leadingAnchor())->setActive(true);
            view->trailingAnchor().constraint(root->trailingAnchor())->setActive(true);
        }
        // Kept in a variable, unlike the other constraints, because the controller's outlet refers
        // to it for later adjustment.
        auto bottom = list->bottomAnchor().constraint(root->bottomAnchor());
        bottom->setActive(true);
        surface->bottomAnchor().constraint(root->bottomAnchor())->setActive(true);
        dots->centerXAnchor().constraint(root->centerXAnchor())->setActive(true);
        dots->bottomAnchor().constraint(root->bottomAnchor(), -60)->setActive(true);
        dots->widthAnchor().constraint(200.0)->setActive(true);
        dots->heightAnchor().constraint(20.0)->setActive(true);
        skip->topAnchor().constraint(root->topAnchor(), 56)->setActive(true);
        skip->trailingAnchor().constraint(root->trailingAnchor(), -20)->setActive(true);

        // With an owner of another type, or none, the views are still built and returned, but no
        // outlet is set and the skip button has no action.
        if (auto* screen = dynamic_cast<IntroductionViewController*>(owner)) {
            screen->collectionView = list.get();
            screen->pageControl = dots.get();
            screen->vwScroll = surface.get();
            screen->bottomHeightCollection = bottom;
            skip->addTarget(screen, &IntroductionViewController::doClickSkip, platform::touchUpInside);
            // Called by hand, and last: it works on bottomHeightCollection and would return
            // without effect if that outlet were not yet connected.
            screen->awakeFromNib();
        }
        return std::vector<std::shared_ptr<platform::UIView>>{root};
    });
}

} // namespace orvo
