#pragma once

#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/UI/Home/HomePresenter/HomePresenter.hpp"
#include "Classes/UI/Home/HomePresenter/HomeView.hpp"
#include "Classes/UI/Home/Model/PaginationStatusModel.hpp"
#include "Core/Storage/HomePageEntity.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITableViewCell.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The owner of vertical lineup rows: told when a row laid itself out again and when a lineup has
// nothing cached.
class HomeVerticalCellDelegate : public virtual platform::Object {
public:
    virtual void cellDidUpdate(std::int64_t homepageId) = 0;
    virtual void cellHasNoContent(std::int64_t homepageId) = 0;
};

// A vertical lineup as a table row: its title, the lineup's cached items as landscape rows and a
// show-more button. The rows come from the on-device cache of the lineup; the row asks the REST home
// presenter for a page when nothing is cached or on show-more, and remembers per lineup whether
// more pages exist ("paginationStatusModelArray").
class HomeVerticalCell : public platform::UITableViewCell,
                         public HomeView,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate {
public:
    using platform::UITableViewCell::UITableViewCell;

    platform::WeakRef<HomeVerticalCellDelegate> delegateCell;
    platform::WeakRef<platform::UILabel> lblTitle;
    platform::WeakRef<platform::UITableView> tableView;
    platform::WeakRef<CustomButton> btnShowMore;
    // The nested table's height and the space under it (0 with the button, -48 without).
    platform::CGFloat heightTableView = 0;
    platform::CGFloat bottomTableView = -48;
    std::function<void(std::int64_t)> onClickMore;
    std::optional<std::int64_t> index;
    platform::CGFloat contentHeight = 0;
    std::vector<HomePageEntity> itemHomepageContents;
    platform::WeakRef<platform::UIViewController> delegate;
    std::unique_ptr<HomePresenter> presenter;
    std::int64_t homepageId = 0;
    std::int64_t page = 1;
    std::optional<std::string> apiUrl;
    std::string contentType;

    // After the interface file: the presenter (over the running app's cache), the nested table's
    // source and row file.
    void awakeFromNib() override { awakeFromNib(nullptr); }
    // The same with the owner of the cache's container.
    void awakeFromNib(std::shared_ptr<PersistentContainerOwner> cacheOwner);

    void loadMore();
    platform::CGFloat measureTableHeight();
    // The cached rows of the lineup, or a request for its first page when there are none.
    void showContent(std::int64_t homepageId);
    void updateShowMoreButton();
    void doClickShowMore();

    // HomeView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void showHomepageContent(const HomePageContentModel& model) override;
    void showHomepageCustom(std::int64_t homepageId, const HomePageContentModel& model) override;

    // The nested table.
    int numberOfRows(platform::UITableView&, int) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

    void layoutSubviews() override;

    // Registers the interface file "HomeVerticalCell" (once).
    static void registerNib();

private:
    void requestPage(std::int64_t homepageId, std::int64_t page);
    void checkEmptyContent(std::int64_t homepageId);
    void savePaginationStatus(std::int64_t homepageId, std::int64_t currentPage, bool canLoadMore);
    std::optional<PaginationStatusModel> storedStatus() const;
    // Shows the cached rows of the lineup; false when there are none.
    bool showCachedRows(std::int64_t homepageId);
    void showPage(std::int64_t homepageId, const HomePageContentModel& model);
};

} // namespace orvo
