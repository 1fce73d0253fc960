#pragma once

#include "Classes/CustomView/EmptyDataSetView.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCell.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// A vertical lineup on a page of its own, opened from the lineup's title on the home page. The
// page's one table row is the lineup as `HomeVerticalCell`: what the device has cached of the
// lineup, pages of two asked of the older REST home requests, and show-more while the service has
// more. A lineup with nothing to show gets the app's "not found" placeholder.
class HomeVerticalLineupViewController : public platform::UIViewController,
                                         public HomeVerticalCellDelegate,
                                         public platform::UITableViewDataSource,
                                         public platform::UITableViewDelegate {
public:
    struct Lineup {
        std::int64_t id = 0;
        std::string title;
        std::string contentType;
        std::optional<std::string> apiUrl;
    };

    explicit HomeVerticalLineupViewController(Lineup lineup);

    const Lineup& lineup() const { return lineup_; }
    platform::WeakRef<platform::UITableView> tableView;
    // The lineup's row once the table has asked for it.
    HomeVerticalCell* lineupCell() const { return cell_.get(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The list starts under the navigation bar.
    void viewDidLayoutSubviews() override;

    // HomeVerticalCellDelegate: the row laid itself out again (its height follows), or the lineup
    // has nothing cached after an answer (the placeholder shows).
    void cellDidUpdate(std::int64_t homepageId) override;
    void cellHasNoContent(std::int64_t homepageId) override;

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& table,
                                                  platform::IndexPath indexPath) override;

    // The row's height: title, the nested rows and, while offered, the show-more button.
    static platform::CGFloat rowHeight(const HomeVerticalCell& cell);

private:
    void showPlaceholder();

    Lineup lineup_;
    std::shared_ptr<HomeVerticalCell> cell_;
    bool empty_ = false;
    std::shared_ptr<FixedEmptyDataSetSource> emptySource_;
    std::shared_ptr<EmptyDataSetView> emptyView_;
};

} // namespace orvo
