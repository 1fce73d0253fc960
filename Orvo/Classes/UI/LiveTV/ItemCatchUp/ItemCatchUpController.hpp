#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarDelegate.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpOutlets.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpProtocol.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpState.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/LiveTVCatchUpHost.hpp"
#include "Classes/UI/LiveTV/ItemLive/LiveTvCellDelegate.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVView.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The "Catch Up TV" page of the live-TV screen: one day's programmes of the selected channel, a
// button that opens the date list, a programme played as a recording in the screen's player, and
// sharing as text. It talks to the screen only through LiveTVCatchUpHost.
class ItemCatchUpController : public BaseViewController,
                              public ItemCatchUpTVView,
                              public LiveTvCellDelegate,
                              public ItemCalendarDelegate,
                              public ItemCatchUpProtocol,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate {
public:
    ItemCatchUpController();

    // The screen that hosts the page (held weakly) and the page's place among its pages; before
    // the view loads.
    void open(LiveTVCatchUpHost* host, int index);

    const ItemCatchUpState& state() const { return state_; }
    const ItemCatchUpOutlets& outlets() const { return outlets_; }
    // The presenter of the day's schedule and the picked programme's link (a new one for a link
    // asked for on its own).
    ItemCatchUpTVPresenter* presenter() const { return presenter_.get(); }

    // The channel the next loadSchedule asks for; the shown list is emptied, nothing is requested.
    void setChannel(std::int64_t number, std::optional<std::string> code, std::optional<std::string> name);
    // Plays row `index` (ignored outside the list).
    void didSelectCatchUp(int index);
    // Opened for one recording (the home banner): a new presenter bound to the page asks for the
    // link of `id`, which then plays like a picked row.
    void requestCatchUpLink(std::int64_t id);
    // The stored day (or today) and its schedule request.
    void loadSchedule();
    // The rows of the received list: for today only programmes that started from 01:00 up to the
    // hour before the current one.
    void showScheduleList(const std::optional<std::vector<ItemScheduleModel>>& list);
    void playCatchUpLink(const GetLinkModel& link);
    void showLinkError(std::int64_t code, const std::string& message);
    void shareCatchUp(int index);
    void showCalendar();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // ItemCatchUpTVView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void showMessage(const std::string& message) override;
    void getScheduleSuccess(const ScheduleModel& schedule) override;
    void getLinkSuccess(const GetLinkModel& link) override;
    void getLinkFailure(std::int64_t code, const std::string& message) override;

    // LiveTvCellDelegate
    void didTapShare(int tag) override;
    void didTapRow(int indexRow) override;

    // ItemCalendarDelegate
    void didSelectCalendarItem() override;

    // Table
    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& table,
                                                  platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    void buildViews();

    ItemCatchUpOutlets outlets_;
    ItemCatchUpState state_;
    std::shared_ptr<ItemCatchUpTVPresenter> presenter_;
    platform::WeakRef<LiveTVCatchUpHost> host_;
    void setupTableView();
    void requestSchedule(const std::string& apiDate);
};

} // namespace orvo
