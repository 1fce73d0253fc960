#pragma once

#include "Classes/UI/LiveTV/ItemLive/ChannelTypeProtocol.hpp"
#include "Classes/UI/LiveTV/ItemLive/ItemLiveOutlets.hpp"
#include "Classes/UI/LiveTV/ItemLive/ItemLiveState.hpp"
#include "Classes/UI/LiveTV/ItemLive/LiveTvCellDelegate.hpp"
#include "Classes/UI/LiveTV/LiveTVPresenter.hpp"
#include "Classes/UI/LiveTV/LiveTVView.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class LiveTVViewController;

// The live-TV screen's first page: the channel's live link, its programmes from the one on air on,
// and the live-chat bar when the channel's chat is open.
class ItemLiveController : public BaseViewController,
                           public LiveTVView,
                           public LiveTvCellDelegate,
                           public ChannelTypeProtocol,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    ItemLiveController();

    // The screen that hosts the page (held weakly) and the page's place among its pages; before
    // the view loads.
    void open(LiveTVViewController* host, int index);

    const ItemLiveState& state() const { return state_; }
    const ItemLiveOutlets& outlets() const { return outlets_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // ChannelTypeProtocol
    void setChannelTypeDelegate(std::string channelNumber) override {
        state_.channelTypeDelegate = std::move(channelNumber);
    }
    const std::string& channelTypeDelegateText() const override { return state_.channelTypeDelegate; }
    void showChannel(const std::string& code,
                     const std::optional<std::vector<ChannelModel>>& channels) override;

    // The chat button of the live-chat bar.
    void doClickLiveChat();

    // BaseView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    // LiveTVView
    void getLinkSuccess(const GetLinkModel& link) override;
    void getStickyMessageSuccess(const StickyModel&) override {}
    void getLinkFailure(std::int64_t code, const std::string& message) override;
    void agreementLiveChatFailure() override {}
    void agreementLiveChatSuccess(bool) override {}
    // LiveTvCellDelegate
    void didTapShare(int tag) override;
    void didTapRow(int indexRow) override;

    // Table
    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    std::optional<double> heightForRow(platform::UITableView& table, platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

    // The service web site's address (setting "webSiteBaseURL").
    static std::string webSiteAddress();

private:
    void buildPage();

    ItemLiveOutlets outlets_;
    ItemLiveState state_;
    std::unique_ptr<LiveTVPresenter> presenter_;
    platform::WeakRef<LiveTVViewController> host_;
    void refreshLiveChatBar();
    // Reads the chat-status documents and hands `then` whether this channel's chat is open; nothing
    // when the read fails or the channel has no document.
    void readChatStatus(std::function<void(ItemLiveController&, bool open)> then);
    void shareLive();
};

} // namespace orvo
