#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/CustomView/Season/SeasonPresenter.hpp"
#include "Classes/CustomView/Season/SeasonView.hpp"
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarDelegate.hpp"
#include "ScreenKit/Base/BaseView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// A small modal list to pick one entry from. Date mode (programme id 0): today and the six days
// before it, newest first, stored under "selectedDate" as "dd MMMM yyyy" in en_US_POSIX. Season
// mode: a programme's seasons ("Season N"), stored under "selectedSeason". The delegate is told
// after a choice; the close button stores nothing.
class ItemCalendarViewController : public platform::UIViewController,
                                   public SeasonView,
                                   public platform::UITableViewDataSource,
                                   public platform::UITableViewDelegate {
public:
    ItemCalendarViewController();

    // The list with its four inputs, telling `delegate` of a choice; the season shown as current
    // comes from the stored "selectedSeason".
    static std::shared_ptr<ItemCalendarViewController>
    instantiate(std::string selectedDate, std::int64_t programId, TypeAnalytic typeAnalytic,
                std::string programName, ItemCalendarDelegate* delegate);

    // The list of days or seasons (none before the view loads).
    platform::UITableView* tableView() const { return tableView_.get(); }
    std::int64_t programId() const { return programId_; }
    // Date mode: the seven days listed, today first.
    const std::vector<std::string>& daysBackDate() const { return daysBackDate_; }
    // Season mode: the season numbers received (absent while none came).
    const std::optional<std::vector<std::int64_t>>& programSeasons() const { return programSeasons_; }

    bool isDateMode() const { return programId_ == 0; }
    // Season mode: the seasons of the programme arrived; the list shows them.
    void showSeasons(std::optional<std::vector<std::int64_t>> seasons);
    // Season mode: the season list's answer (asked for when the view loads).
    void showSeason(const ProgramSeasonModel& model) override;
    // The text of row `row`, and whether it is drawn bold (the current entry).
    std::string rowText(int row) const;
    bool rowIsCurrent(int row) const;
    // Stores row `row`, tells the delegate and closes without animation.
    void chooseRow(int row);
    void doClickExit();

    void viewDidLoad() override;

    // The list is portrait only.
    unsigned supportedInterfaceOrientations() const override;

    // The status bar's network indicator follows loading; messages are not shown.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForHeader(platform::UITableView& table, int section) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    static constexpr const char* cellId_ = "ItemCalendarTableCell";

    void buildViews();
    void buildDaysBack();
    std::int64_t seasonOfRow(int row) const;

    std::unique_ptr<SeasonPresenter> seasonPresenter_;
    platform::WeakRef<ItemCalendarDelegate> delegate_;
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<platform::UIButton> exitButton_;
    std::vector<std::string> daysBackDate_;
    std::string selectedDate_;
    std::string selectedSeason_;
    TypeAnalytic typeAnalytic_ = TypeAnalytic::other;
    std::int64_t programId_ = 0;
    std::string programName_;
    std::optional<std::vector<std::int64_t>> programSeasons_;
};

} // namespace orvo
