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

    // The list with its four inputs; `selectedSeason` comes from the stored "selectedSeason".
    static std::shared_ptr<ItemCalendarViewController> instantiate(std::string selectedDate,
                                                                   std::int64_t programId,
                                                                   TypeAnalytic typeAnalytic,
                                                                   std::string programName);

    platform::WeakRef<ItemCalendarDelegate> delegate;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<platform::UIButton> exitButton;
    const std::string cellId = "ItemCalendarTableCell";
    std::vector<std::string> daysBackDate;
    std::string selectedDate;
    std::string selectedSeason;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::int64_t programId = 0;
    std::string programName;
    // Season mode: the season numbers received (absent while none came).
    std::optional<std::vector<std::int64_t>> programSeasons;

    bool isDateMode() const { return programId == 0; }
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
    void buildViews();
    std::unique_ptr<SeasonPresenter> seasonPresenter_;
    void buildDaysBack();
    std::int64_t seasonOfRow(int row) const;
};

} // namespace orvo
