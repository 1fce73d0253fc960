/*
 * Lists a channel's past programmes for one day and hands the chosen one to the host page's
 * player. The channel comes from the host, the day from UserDefaults; loadSchedule joins them into
 * a request, and showScheduleList filters the answer into the rows. A tap asks for a link, and its
 * arrival in getLinkSuccess starts playback through the host. Rows, taps and shares all index
 * state_.itemScheduleModel, so each checks its range first. open has to run before the view loads,
 * because viewDidLoad takes the channel from the host.
 */
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarViewController.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/CatchUpDate.hpp"
#include "Classes/UI/LiveTV/ItemLive/LiveTvCell.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Extension/Extension+Date.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

namespace orvo {

namespace {

using platform::CGRect;

// The channels as the page names them: number, schedule code and display name.
struct CatchUpChannel {
    std::int64_t number;
    const char* code;
    const char* name;
};

// The number is matched against the host's selection, the code goes into the schedule request and
// the share text, and the name goes to analytics. Selection 3 therefore requests "pelotv" and
// reports "Pelo".
constexpr std::array<CatchUpChannel, 4> kCatchUpChannels{{
    {1, "orvo", "Orvo"},
    {2, "kavi", "Kavi"},
    {3, "pelotv", "Pelo"},
    {4, "varo", "Varo"},
}};

constexpr double kRowHeight = 72;
// The button inside keeps 8 points free above and below, so it is 32 high, and the table starts
// right under the bar.
constexpr double kDateBarHeight = 48;

// The hour a programme's start names by its first two characters; none for a start of two
// characters or fewer, or one that does not begin with a decimal number.
std::optional<int> startHour(const std::string& start) {
    if (start.size() <= 2) {
        return std::nullopt;
    }
    int hour = 0;
    const char* first = start.data();
    // Both characters must be digits of the hour: "09:30" gives 9, but "9:30" gives none, because
    // reading stops at the colon after one character.
    const auto [end, error] = std::from_chars(first, first + 2, hour);
    if (error != std::errc() || end != first + 2) {
        return std::nullopt;
    }
    return hour;
}

std::string upperCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

ItemCatchUpController::ItemCatchUpController() : BaseViewController("ItemCatchUpController") {
    registerPlainScreenNib(nibName());
}

// Only stores its inputs, so it can be called before there is a view.
void ItemCatchUpController::open(LiveTVCatchUpHost* host, int index) {
    host_ = host;
    state_.index = index;
}

void ItemCatchUpController::buildViews() {
    auto* root = view().get();
    root->setBackgroundColor(palette::darkGrey);
    const auto bounds = root->bounds();
    outlets_.dateBtnTitle =
        std::make_shared<platform::UIButton>(CGRect{16, 8, bounds.size.width - 32, kDateBarHeight - 16});
    outlets_.dateBtnTitle->setTitleColor(platform::UIColor::white());
    outlets_.dateBtnTitle->setAccessibilityIdentifier("catchUp.date");
    outlets_.dateBtnTitle->setAutoresizingMask(platform::flexibleWidth);
    outlets_.dateBtnTitle->addTarget(this, &ItemCatchUpController::showCalendar, platform::touchUpInside);
    root->addSubview(outlets_.dateBtnTitle);
    outlets_.tableView = std::make_shared<platform::UITableView>(
        CGRect{0, kDateBarHeight, bounds.size.width, bounds.size.height - kDateBarHeight});
    outlets_.tableView->setBackgroundColor(palette::darkGrey);
    outlets_.tableView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    outlets_.tableView->setAccessibilityIdentifier("catchUp.table");
    root->addSubview(outlets_.tableView);
    outlets_.loadingView =
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::white);
    outlets_.loadingView->setFrame(CGRect{(bounds.size.width - 20) / 2, kDateBarHeight + 20, 20, 20});
    outlets_.loadingView->setAccessibilityIdentifier("catchUp.loading");
    root->addSubview(outlets_.loadingView);
}

// The views come first, as the later steps use them unchecked. setupTableView registers this page
// with the host before the host applies its initial channel, so a call the host makes back at that
// point can reach it. The selected number is read only after that step. No request is made here;
// viewWillAppear follows and loads the schedule.
void ItemCatchUpController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    buildViews();
    outlets_.loadingView->setHidden(true);
    presenter_ = ModuleBuilder::createItemCatchUpTVPresenter(this);
    setupTableView();
    if (auto* host = host_.get()) {
        host->applyInitialChannel();
    }
    if (auto* host = host_.get()) {
        const auto selected = host->catchUpChannelSelected();
        for (const auto& channel : kCatchUpChannels) {
            // A number that is not in the table leaves the channel as it was.
            if (channel.number == selected) {
                setChannel(channel.number, std::string(channel.code), std::string(channel.name));
            }
        }
    }
}

void ItemCatchUpController::setupTableView() {
    if (auto* host = host_.get()) {
        host->setItemCatchUpDelegate(this);
    }
    outlets_.tableView->setDataSource(this);
    outlets_.tableView->setDelegate(this);
    outlets_.tableView->registerClass<LiveTvCell>(LiveTvCell::reuseIdentifier);
    outlets_.tableView->setTableFooterView(std::make_shared<platform::UIView>());
}

void ItemCatchUpController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    loadSchedule();
}

// Drops the old channel's rows but neither reloads the table nor sends a request, so a call to
// loadSchedule has to follow for the new channel to show. A missing code becomes empty text, while
// a missing name stays absent.
void ItemCatchUpController::setChannel(std::int64_t number, std::optional<std::string> code,
                                       std::optional<std::string> name) {
    if (state_.itemScheduleModel) {
        state_.itemScheduleModel->clear();
    }
    state_.itemCatchUpTypeDelegate = code.value_or("");
    state_.itemCatchUpChannelId = number;
    state_.selectedChannelName = std::move(name);
}

// Keeps the day in two forms. The display form goes on the button, marks the current row in the
// calendar and decides whether the day is today; the other goes into the request. A stored "05
// January 2022" is shown as it is and requested as "2022-01-05". With nothing stored, both forms
// come from today.
void ItemCatchUpController::loadSchedule() {
    std::string apiDate;
    if (const auto stored = platform::UserDefaults::standard().string("selectedDate")) {
        state_.selectedDate = *stored;
        apiDate = catchUpApiDate(state_.selectedDate);
    } else {
        state_.selectedDate = currentDateString(kCatchUpDisplayFormat);
        apiDate = currentDateString("yyyy-MM-dd");
    }
    if (outlets_.dateBtnTitle) {
        outlets_.dateBtnTitle->setTitle(state_.selectedDate);
    }
    requestSchedule(apiDate);
}

void ItemCatchUpController::requestSchedule(const std::string& apiDate) {
    // Does nothing before viewDidLoad or requestCatchUpLink has created a presenter.
    if (presenter_) {
        presenter_->getSchedule(apiDate, state_.itemCatchUpTypeDelegate);
    }
}

// For another day the answer is taken whole, absent or not. For today only programmes that started
// in an earlier hour are kept: at 14:20 one starting at 13:50 is listed and one starting at 14:00
// is not. An entry whose start has no readable hour is left out of today's list.
void ItemCatchUpController::showScheduleList(const std::optional<std::vector<ItemScheduleModel>>& list) {
    state_.itemScheduleModel = std::vector<ItemScheduleModel>{};
    const std::string today = currentDateString(kCatchUpDisplayFormat);
    const int currentHour = platform::Calendar::current().components(platform::Date::now()).hour.value_or(0);
    // Compares display texts, which works because selectedDate and today are written in the same
    // format.
    if (state_.selectedDate != today) {
        state_.itemScheduleModel = list;
    } else if (list) {
        for (const auto& entry : *list) {
            const auto hour = startHour(entry.start);
            if (hour && *hour >= 1 && *hour < currentHour) {
                state_.itemScheduleModel->push_back(entry);
            }
        }
    }
    if (outlets_.tableView) {
        outlets_.tableView->reloadData();
    }
}

// Both ways of tapping a row, didTapRow and didSelectRow, end here. An index outside the current
// list is ignored.
void ItemCatchUpController::didSelectCatchUp(int index) {
    if (index < 0 || !state_.itemScheduleModel ||
        index >= static_cast<int>(state_.itemScheduleModel->size())) {
        return;
    }
    const auto& entry = (*state_.itemScheduleModel)[static_cast<std::size_t>(index)];
    // Kept before the link is requested, because playCatchUpLink runs on the answer and takes the
    // title from here, not from the row.
    state_.selectedCatchup = entry;
    state_.selectedTitle = entry.title;
    auto* host = host_.get();
    if (host) {
        // The item playing ends its session (its watch position is posted) as the player waits
        // for the row's link.
        if (auto* player = host->embeddedPlayer(); player && player->isViewLoaded()) {
            player->waitForItem();
        }
    }
    if (presenter_) {
        presenter_->getLink(entry.id);
    }
    // Without a host the channel is reported as empty text.
    const std::string channel = host ? std::to_string(host->catchUpChannelSelected()) : std::string();
    const std::string channelName = eventValue(state_.selectedChannelName);
    auto& analytics = AnalyticManager::shared();
    // These events record the tap, so they are sent whether or not a link arrives later.
    analytics.logLivetvCatchupScheduleClicked(channel, channelName);
    analytics.logCatchupClicked(std::to_string(entry.id), entry.title, eventValue(entry.shareLink));
    analytics.logLivetvCatchupSchedulePlay(
        channel, channelName, state_.selectedDate,
        state_.selectedCatchup ? state_.selectedCatchup->title : std::string(), "1", "1");
}

// Makes its own presenter, so a link can be requested even before viewDidLoad has run. The answer
// takes the same route as that of a tapped row.
void ItemCatchUpController::requestCatchUpLink(std::int64_t id) {
    presenter_ = ModuleBuilder::createItemCatchUpTVPresenter(this);
    presenter_->getLink(id);
}

// Undoes what showLinkError may have left behind, hiding the error area and showing the player
// again before the stream starts. A link without data is passed on with no id.
void ItemCatchUpController::playCatchUpLink(const GetLinkModel& link) {
    auto* host = host_.get();
    if (!host) {
        return;
    }
    if (auto* error = host->errorConnectionArea()) {
        error->setHidden(true);
    }
    if (auto* area = host->playerArea()) {
        area->setHidden(false);
    }
    host->playStream(false, state_.selectedTitle, std::to_string(state_.itemCatchUpChannelId),
                     link.data ? link.data->id : std::nullopt, {link});
}

void ItemCatchUpController::showLinkError(std::int64_t code, const std::string& message) {
    auto* host = host_.get();
    if (!host) {
        return;
    }
    // This code takes the player away: its session is ended first, then the error area replaces it
    // and the received message is shown. Other codes leave the player area as it is and show a
    // fixed text, without the received message.
    if (code == 12) {
        if (auto* player = host->embeddedPlayer()) {
            player->endPlaybackSession();
        }
        if (auto* area = host->playerArea()) {
            area->setHidden(true);
        }
        if (auto* error = host->errorConnectionArea()) {
            error->setHidden(false);
        }
        showAlert(host->hostViewController(), std::nullopt, message, "OK");
        return;
    }
    showNoDataDialog(host->hostViewController(), "Ouch! Something bad happened!",
                     "But fear not, you can still enjoy our other programs and have fun!", false);
}

void ItemCatchUpController::shareCatchUp(int index) {
    if (index < 0 || !state_.itemScheduleModel ||
        index >= static_cast<int>(state_.itemScheduleModel->size())) {
        return;
    }
    const auto& entry = (*state_.itemScheduleModel)[static_cast<std::size_t>(index)];
    const std::string code = upperCased(state_.itemCatchUpTypeDelegate);
    // For code "kavi" and title "News" the first line reads "Catch Up TV - KAVI : News" and the
    // link follows on the second. Without a link the text ends after the line break.
    const std::string text =
        "Catch Up TV - " + code + " : " + entry.title + "\n" + entry.shareLink.value_or("");
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{text}), true);
    const std::string channel = host_ ? std::to_string(host_.get()->catchUpChannelSelected()) : std::string();
    auto& analytics = AnalyticManager::shared();
    analytics.logLivetvShareCatchupClicked(channel, code, "N/A");
    analytics.logShareClicked("catchup", std::to_string(entry.id), "catchup");
}

void ItemCatchUpController::showCalendar() {
    auto list =
        ItemCalendarViewController::instantiate(state_.selectedDate, 0, TypeAnalytic::other, "", this);
    list->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    list->setModalTransitionStyle(platform::UIModalTransitionStyle::crossDissolve);
    present(list, true);
}

void ItemCatchUpController::startLoading() {
    // The indicator exists only once the view is built, and requestCatchUpLink can start a request
    // before that.
    if (outlets_.loadingView) {
        outlets_.loadingView->setHidden(false);
        outlets_.loadingView->startAnimating();
    }
}

void ItemCatchUpController::finishLoading() {
    if (outlets_.loadingView) {
        outlets_.loadingView->stopAnimating();
        outlets_.loadingView->setHidden(true);
    }
}

void ItemCatchUpController::showFailure(const std::string& message) {
    showMessage(message);
}

// The connection, not the message, decides what is shown below the toast. When online, a failed
// request leaves the player visible and clears an earlier connection error; when offline, the host
// shows its connection error and a banner appears. Without a host nothing is shown.
void ItemCatchUpController::showMessage(const std::string& message) {
    auto* host = host_.get();
    if (!host) {
        return;
    }
    showToast(host->hostViewController(), message);
    if (Reachabilitys::isConnectedToNetwork()) {
        if (auto* error = host->errorConnectionArea()) {
            error->setHidden(true);
        }
        if (auto* area = host->playerArea()) {
            area->setHidden(false);
        }
    } else {
        host->showConnectionError();
        showAlertBanner("No internet connection!");
    }
}

void ItemCatchUpController::getScheduleSuccess(const ScheduleModel& schedule) {
    showScheduleList(schedule.data);
}

void ItemCatchUpController::getLinkSuccess(const GetLinkModel& link) {
    playCatchUpLink(link);
}

void ItemCatchUpController::getLinkFailure(std::int64_t code, const std::string& message) {
    showLinkError(code, message);
}

// The tag is the row number that cellForRow put on the share button.
void ItemCatchUpController::didTapShare(int tag) {
    shareCatchUp(tag);
}

void ItemCatchUpController::didTapRow(int indexRow) {
    didSelectCatchUp(indexRow);
}

// The calendar has stored the new day by now, so loading again picks it up from UserDefaults.
void ItemCatchUpController::didSelectCalendarItem() {
    loadSchedule();
}

int ItemCatchUpController::numberOfRows(platform::UITableView&, int) {
    return state_.itemScheduleModel ? static_cast<int>(state_.itemScheduleModel->size()) : 0;
}

std::shared_ptr<platform::UITableViewCell> ItemCatchUpController::cellForRow(platform::UITableView& table,
                                                                             platform::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(LiveTvCell::reuseIdentifier, indexPath);
    auto* row = dynamic_cast<LiveTvCell*>(cell.get());
    const int r = indexPath.row();
    // The list can have been emptied by setChannel without a table reload, so a row the table
    // still counts may no longer exist; such a cell is returned unfilled.
    if (!row || !state_.itemScheduleModel || r < 0 ||
        r >= static_cast<int>(state_.itemScheduleModel->size())) {
        return cell;
    }
    const auto& entry = (*state_.itemScheduleModel)[static_cast<std::size_t>(r)];
    row->lblTime->setText(entry.start + " - " + entry.end);
    row->lblTitle->setText(entry.title);
    row->lblTitle->sizeToFit();
    // The row number is written here and on the share button, because the cell reports taps by
    // number. Both must be renewed on reuse, or a tap would act on the cell's former row.
    row->indexRow = r;
    row->delegate = this;
    // A recording is never on air.
    row->isLiveView->setHidden(true);
    // Set explicitly because a reused cell keeps the visibility it had before.
    row->btnShare->setHidden(false);
    row->btnShare->setTag(r);
    auto selected = std::make_shared<platform::UIView>();
    selected->setBackgroundColor(platform::UIColor::rgba(58.0 / 255, 58.0 / 255, 58.0 / 255, 1));
    row->selectedBackgroundView = std::move(selected);
    row->setNeedsLayout();
    return cell;
}

std::optional<platform::CGFloat> ItemCatchUpController::heightForRow(platform::UITableView&,
                                                                     platform::IndexPath) {
    return kRowHeight;
}

void ItemCatchUpController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    didSelectCatchUp(indexPath.row());
}

} // namespace orvo
