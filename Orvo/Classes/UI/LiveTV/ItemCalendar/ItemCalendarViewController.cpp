/*
 * Runs one list in two modes, chosen by whether the programme id is 0. instantiate must supply the
 * inputs before the view loads, because viewDidLoad then either computes the days itself or asks
 * SeasonPresenter for the seasons, which arrive through showSeason. Rows are drawn from whichever
 * list the mode uses. A tap goes through chooseRow, which writes the choice to UserDefaults, tells
 * the delegate and closes; the delegate gets no value and reads the stored one.
 */
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarTableCell.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/CatchUpDate.hpp"
#include "Extension/Extension+Date.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

// Counts today as well, so the oldest day listed is six days ago.
constexpr int kDaysBack = 7;

// Falls back to the system font of the same size and weight when the named font is not available.
platform::UIFont rowFont(bool current) {
    if (current) {
        return platform::UIFont::named("HelveticaNeue-Bold", 18)
            .value_or(platform::UIFont::boldSystemFont(18));
    }
    return platform::UIFont::named("HelveticaNeue", 15).value_or(platform::UIFont::systemFont(15));
}

} // namespace

ItemCalendarViewController::ItemCalendarViewController()
    : platform::UIViewController("ItemCalendarViewController") {
    registerPlainScreenNib(nibName());
}

std::shared_ptr<ItemCalendarViewController>
ItemCalendarViewController::instantiate(std::string selectedDate, std::int64_t programId,
                                        TypeAnalytic typeAnalytic, std::string programName,
                                        ItemCalendarDelegate* delegate) {
    auto list = std::make_shared<ItemCalendarViewController>();
    list->selectedDate_ = std::move(selectedDate);
    list->programId_ = programId;
    list->typeAnalytic_ = typeAnalytic;
    list->programName_ = std::move(programName);
    list->delegate_ = delegate;
    // Without a stored season the value stays empty and matches no row, so nothing is bold unless
    // the programme has a single season.
    if (const auto stored = platform::UserDefaults::standard().string("selectedSeason")) {
        list->selectedSeason_ = *stored;
    }
    return list;
}

void ItemCalendarViewController::buildViews() {
    using platform::CGRect;
    auto* root = view().get();
    root->setBackgroundColor(platform::UIColor::white(0, 0.9));
    const auto bounds = root->bounds();
    exitButton_ = std::make_shared<platform::UIButton>(CGRect{bounds.size.width - 56, 44, 40, 40});
    exitButton_->setTitle("X");
    exitButton_->setTitleColor(platform::UIColor::white());
    exitButton_->setAccessibilityIdentifier("calendar.close");
    exitButton_->setAutoresizingMask(platform::flexibleLeftMargin);
    exitButton_->addTarget(this, &ItemCalendarViewController::doClickExit, platform::touchUpInside);
    root->addSubview(exitButton_);
    tableView_ =
        std::make_shared<platform::UITableView>(CGRect{0, 120, bounds.size.width, bounds.size.height - 160});
    tableView_->setBackgroundColor(platform::UIColor::clear());
    tableView_->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    tableView_->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    tableView_->setAccessibilityIdentifier("calendar.table");
    root->addSubview(tableView_);
}

// Steps back by calendar days, not by 24 hours, so a clock change cannot skip or repeat a day. On
// 3 March 2022 the list runs from "03 March 2022" to "25 February 2022". The texts use the same
// format as the stored day, because rowIsCurrent compares them as plain strings.
void ItemCalendarViewController::buildDaysBack() {
    daysBackDate_.clear();
    const auto calendar = platform::Calendar::current();
    auto day = platform::Date::now();
    for (int i = 0; i < kDaysBack; ++i) {
        daysBackDate_.push_back(formattedString(day, kCatchUpDisplayFormat));
        day = calendar.adding(platform::CalendarUnit::day, -1, day).value_or(platform::Date::now());
    }
}

void ItemCalendarViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Portrait only: the interface turns there and stays, and the screens that lay out by
    // orientation (the player under the list) are told.
    lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    // Comes before the mode is handled, since a season answer reloads the table.
    buildViews();
    if (isDateMode()) {
        buildDaysBack();
    } else {
        seasonPresenter_ = std::make_unique<SeasonPresenter>(this);
        seasonPresenter_->getSeason(programId_);
    }
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->registerClass<ItemCalendarTableCell>(cellId_);
    tableView_->setTableFooterView(std::make_shared<platform::UIView>());
    // Draws the days, and also any seasons that arrived before the data source was set above.
    tableView_->reloadData();
}

unsigned ItemCalendarViewController::supportedInterfaceOrientations() const {
    return platform::orientationPortrait;
}

void ItemCalendarViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void ItemCalendarViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

// Keeps only the season numbers. An answer without data stays absent instead of becoming an empty
// list; both show no rows.
void ItemCalendarViewController::showSeason(const ProgramSeasonModel& model) {
    std::optional<std::vector<std::int64_t>> seasons;
    if (model.data) {
        seasons.emplace();
        for (const auto& item : *model.data) {
            seasons->push_back(item.season);
        }
    }
    showSeasons(std::move(seasons));
}

void ItemCalendarViewController::showSeasons(std::optional<std::vector<std::int64_t>> seasons) {
    programSeasons_ = std::move(seasons);
    // Seasons handed over before the view loads are just kept; the reload in viewDidLoad shows
    // them.
    if (tableView_) {
        tableView_->reloadData();
    }
}

// A row outside the list, or any row while no seasons have arrived, counts as season 1.
std::int64_t ItemCalendarViewController::seasonOfRow(int row) const {
    if (!programSeasons_ || row < 0 || row >= static_cast<int>(programSeasons_->size())) {
        return 1;
    }
    return (*programSeasons_)[static_cast<std::size_t>(row)];
}

std::string ItemCalendarViewController::rowText(int row) const {
    if (isDateMode()) {
        return row >= 0 && row < static_cast<int>(daysBackDate_.size())
                   ? daysBackDate_[static_cast<std::size_t>(row)]
                   : std::string();
    }
    return "Season " + std::to_string(seasonOfRow(row));
}

bool ItemCalendarViewController::rowIsCurrent(int row) const {
    if (isDateMode()) {
        return rowText(row) == selectedDate_;
    }
    // The stored season is text, so the number is compared as text: 3 matches "3". A programme's
    // only season is current whatever was stored.
    return std::to_string(seasonOfRow(row)) == selectedSeason_ ||
           (programSeasons_ && programSeasons_->size() == 1);
}

// Needs a loaded view, as the row count is asked for with the table.
void ItemCalendarViewController::chooseRow(int row) {
    if (row < 0 || row >= numberOfRows(*tableView_, 0)) {
        return;
    }
    // Stored before the delegate is told, because the delegate reads the value back: the catch-up
    // page reloads its schedule from "selectedDate" inside that call.
    auto& defaults = platform::UserDefaults::standard();
    if (isDateMode()) {
        defaults.setString("selectedDate", daysBackDate_[static_cast<std::size_t>(row)]);
    } else {
        defaults.setString("selectedSeason", std::to_string(seasonOfRow(row)));
    }
    if (auto* receiver = delegate_.get()) {
        receiver->didSelectCalendarItem();
    }
    dismiss(false);
}

// Closes without storing or telling the delegate. The season reported is the one read when the
// list was created. Only home, library and search have an event; a list opened with another
// source, as from the catch-up page, sends none.
void ItemCalendarViewController::doClickExit() {
    const std::string id = std::to_string(programId_);
    auto& analytics = AnalyticManager::shared();
    switch (typeAnalytic_) {
    case TypeAnalytic::home:
        analytics.logHomepageProgramSeasonCloseClicked(id, programName_, selectedSeason_);
        break;
    case TypeAnalytic::library:
        analytics.logLibraryProgramSeasonCloseClicked(id, programName_, selectedSeason_);
        break;
    case TypeAnalytic::search:
        analytics.logSearchProgramSeasonCloseClicked(id, programName_, selectedSeason_);
        break;
    default:
        std::printf("default\n");
        break;
    }
    dismiss(true);
}

int ItemCalendarViewController::numberOfRows(platform::UITableView&, int) {
    if (isDateMode()) {
        return static_cast<int>(daysBackDate_.size());
    }
    return programSeasons_ ? static_cast<int>(programSeasons_->size()) : 0;
}

std::shared_ptr<platform::UITableViewCell>
ItemCalendarViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(cellId_, indexPath);
    // Text and font are both set each time, since a reused cell still carries those of its former
    // row, bold included.
    if (auto* row = dynamic_cast<ItemCalendarTableCell*>(cell.get())) {
        row->dateLbl->setText(rowText(indexPath.row()));
        row->dateLbl->setFont(rowFont(rowIsCurrent(indexPath.row())));
    }
    return cell;
}

std::optional<platform::CGFloat> ItemCalendarViewController::heightForHeader(platform::UITableView&, int) {
    // Practically zero, so no gap shows above the first row.
    return 0.0001;
}

void ItemCalendarViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    chooseRow(indexPath.row());
}

} // namespace orvo
