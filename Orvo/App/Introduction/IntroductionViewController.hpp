#pragma once

#include "App/Introduction/IntroductionPresenter.hpp"
#include "App/Introduction/IntroductionView.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIPageControl.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <vector>

namespace orvo {

// The first-launch introduction: full-screen pages fetched for the app's version, swiped through a
// transparent scroll surface that drives the page list, and a skip button that leads to the pillar
// container. For scripts and tests: the skip button is titled "Skip" (identifier "intro.skip"),
// the page dots have the identifier "intro.pages", each page's texts "intro.title"/"intro.body".
class IntroductionViewController : public platform::UIViewController,
                                   public IntroductionView,
                                   public platform::UICollectionViewDataSource,
                                   public platform::UICollectionViewDelegateFlowLayout {
public:
    IntroductionViewController();
    ~IntroductionViewController() override;

    // Outlets, connected by the interface file.
    platform::WeakRef<platform::UICollectionView> collectionView;
    platform::WeakRef<platform::UIPageControl> pageControl;
    platform::WeakRef<platform::UIView> vwScroll;
    std::weak_ptr<platform::NSLayoutConstraint> bottomHeightCollection;

    // The swipe surface over the pages.
    std::shared_ptr<platform::UIScrollView> scrDuplicate;
    std::vector<IntroductionDataModel> introListDetail;
    platform::CGFloat widhtScreen = 0;
    platform::CGFloat screenHeight = 0;
    std::unique_ptr<IntroductionPresenter> presenter;

    void doClickSkip();
    void tap(platform::UIGestureRecognizer& recognizer);

    void awakeFromNib();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // BaseView: nothing to show on this screen.
    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}
    // IntroductionView
    void showIntro(std::vector<IntroductionDataModel> pages) override;

    // Pages.
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;

    // Registers the interface file "IntroductionViewController" (once).
    static void registerNib();
};

} // namespace orvo
