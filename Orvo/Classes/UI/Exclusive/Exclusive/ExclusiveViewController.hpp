#pragma once

#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/UI/Exclusive/Exclusive/ExclusivePresenter.hpp"
#include "Classes/UI/Exclusive/Exclusive/ExclusiveView.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UIRefreshControl.hpp"
#include "platform/uikit/UITableView.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// The views of the exclusive screen's interface file.
struct ExclusiveOutlets {
    // Holds the paging menu once the categories have come.
    platform::WeakRef<platform::UIView> pager;
    // The empty list shown offline and before the categories, pulled down to ask again.
    platform::WeakRef<platform::UITableView> offline;
};

// The exclusive screen: a tab per category ("All" first) over the category's page of items. While
// the categories have not come, and whenever it comes into view offline, it shows an empty list
// that can be pulled down to ask again.
class ExclusiveViewController : public BaseViewController,
                                public ExclusiveView,
                                public platform::UITableViewDataSource {
public:
    ExclusiveViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override;

    void refreshRequest();
    void doClickBack();

    // BaseView and ExclusiveView.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string&) override {}
    void showSignInRequired() override {}
    void didGetCategory(const std::vector<CategoryListModel>& categories) override;
    void didFailGetCategory() override;

    // The pages, one per tab, made once when first asked for.
    const std::vector<std::shared_ptr<platform::UIViewController>>& viewControllers();
    // The paging menu has moved to the page at `index`.
    void didMoveToPage(std::size_t index);

    // The offline list is always empty.
    int numberOfRows(platform::UITableView&, int) override { return 0; }
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView&,
                                                          platform::IndexPath) override {
        return nullptr;
    }

    // The interface file hands the screen its views.
    void connect(ExclusiveOutlets outlets) { outlets_ = std::move(outlets); }
    const ExclusiveOutlets& outlets() const { return outlets_; }
    // The tabs and their pages, once the categories have come.
    PagingMenuView* pagingMenu() const { return pagingMenu_.get(); }

    std::unique_ptr<ExclusivePresenter> presenter;

private:
    void setupPager();
    void reportScreen(const std::string& name);

    ExclusiveOutlets outlets_;
    std::shared_ptr<PagingMenuView> pagingMenu_;
    std::shared_ptr<platform::UIRefreshControl> pullDownRefresh_;
    std::vector<std::shared_ptr<platform::UIViewController>> viewControllers_;
};

} // namespace orvo
