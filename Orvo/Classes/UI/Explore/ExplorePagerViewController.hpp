#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/CustomView/CustomPagingViewController.hpp"
#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/UI/Explore/ExploreContent/ExploreContentViewController.hpp"
#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UITextField.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

// The explore pages, one per genre ("For You" first, then the service's genres); it opens on the
// selected genre when there is one. A search entry on top opens the search screen; a programme
// tapped in a page opens the programme page.
class ExplorePagerViewController : public BaseViewController,
                                   public InterestView,
                                   public EmptyLoadingViewDelegate,
                                   public ExploreContentViewControllerDelegate,
                                   public platform::UITextFieldDelegate,
                                   public PagingViewControllerDataSource<ImageItem>,
                                   public PagingViewControllerDelegate<ImageItem> {
public:
    static constexpr std::int64_t forYouGenreId = 999;

    ExplorePagerViewController();

    static std::shared_ptr<ExplorePagerViewController>
    instantiate(std::optional<std::int64_t> selectedGenreId, TypeAnalytic typeAnalytic);

    platform::WeakRef<platform::UIView> searchView;
    platform::WeakRef<platform::UITextField> searchField;
    std::vector<ImageItem> exploreItems;
    std::shared_ptr<CustomPagingViewController> pagingViewController;
    std::unique_ptr<InterestPresenter> presenter;
    std::shared_ptr<EmptyLoadingView> emptyLoadingView;
    std::optional<std::int64_t> selectedGenreId;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    platform::UIEdgeInsets menuInsets{15, 18, 15, 18};
    platform::CGSize menuItemSize{120, 60};

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    // The index of the card of `selectedGenreId` (0 when absent or unknown).
    std::size_t selectedIndex() const;
    // Selects the page of `selectedGenreId`, without animation.
    virtual void selectGenre();

    void onTappedBack();
    virtual void onTappedSearch();
    // The explore detail pager (the genre's items by kind) on the genre shown.
    void onTappedKinds();

    bool textFieldShouldBeginEditing(platform::UITextField& field) override;
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void showGenre(const InterestModel& model) override;
    void didClickTryAgain() override;
    void didSelectProgram(std::int64_t programId) override;

    std::size_t numberOfViewControllers(PagingViewController<ImageItem>& pager) override;
    std::shared_ptr<platform::UIViewController> viewControllerAt(PagingViewController<ImageItem>& pager,
                                                                 std::size_t index) override;
    ImageItem pagingItemAt(PagingViewController<ImageItem>& pager, std::size_t index) override;
    void didScrollToItem(PagingViewController<ImageItem>& pager, const ImageItem& item,
                         bool completed) override;

private:
    void configurePaging();
    void embedPaging();
    std::shared_ptr<platform::UIViewController> pageFor(const ImageItem& item);
};

} // namespace orvo
