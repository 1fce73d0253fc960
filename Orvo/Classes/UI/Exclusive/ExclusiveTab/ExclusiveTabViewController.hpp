#pragma once

#include "Classes/CustomView/EmptyDataSetView.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveCellDelegate.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemView.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemViewPresenter.hpp"
#include "Classes/UI/Exclusive/Model/ExclusiveDataModel.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// One page of the exclusive screen: the items of one category ("All": every category), a row
// each, loaded ten at a time as the user nears the end of the list. A video row opens the player
// detail page, a programme icon the programme page, the share button the share sheet.
class ExclusiveTabViewController : public platform::UIViewController,
                                   public ExclusiveItemView,
                                   public ExclusiveCellDelegate,
                                   public EmptyDataSetSource,
                                   public platform::UITableViewDataSource,
                                   public platform::UITableViewDelegate {
public:
    // How close to the end of the list (in points) a scroll asks for the next page.
    static constexpr double kLoadMoreDistance = 10;

    // The page of `type` ("All" or a category's name) under the tab `tabName`.
    ExclusiveTabViewController(std::string type, std::string tabName);
    // The screen whose navigation stack the rows push onto.
    void setDelegate(platform::WeakRef<platform::UIViewController> screen) { delegate_ = std::move(screen); }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override;

    // BaseView and ExclusiveItemView.
    void startLoading() override;
    void finishLoading() override {}
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void drawRows(const std::vector<ExclusiveDataModel>& rows) override;
    void didReachLastPage() override;

    // Asks for the next page when the list is scrolled to within kLoadMoreDistance of its end.
    void loadMoreIfNeeded();
    // Row actions.
    void openItem(std::size_t row);
    void shareActionWithSender(platform::UIButton* sender);
    void didTapProgramImage(ExclusiveCell& cell) override;

    // The table.
    int numberOfRows(platform::UITableView& tableView, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& tableView,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& tableView,
                                                  platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& tableView, platform::IndexPath indexPath) override;
    void willDisplayCell(platform::UITableView& tableView, platform::UITableViewCell& cell,
                         platform::IndexPath indexPath) override;
    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) override;

    // The empty-list placeholder, shown once a page has failed.
    EmptyDataSetContent emptyDataSetContent() override;

    const std::string& tabName() const { return tabName_; }
    platform::UITableView* tableView() const { return tableView_.get(); }
    // The placeholder shown over an empty list once a page has failed.
    EmptyDataSetView& emptyDataSet() const { return *emptyDataSet_; }

    std::unique_ptr<ExclusiveItemViewPresenter> presenter;

private:
    void reloadTable();
    const std::vector<ExclusiveDataModel>& rows() const { return presenter->state().rows; }
    platform::UINavigationController* delegateNavigation() const;

    std::string tabName_;
    platform::WeakRef<platform::UIViewController> delegate_;
    std::shared_ptr<platform::UIActivityIndicatorView> spinner_;
    std::string tableCellName_ = "exclusive_cell";
    platform::WeakRef<platform::UITableView> tableView_;
    std::shared_ptr<EmptyDataSetView> emptyDataSet_ = std::make_shared<EmptyDataSetView>();
};

} // namespace orvo
