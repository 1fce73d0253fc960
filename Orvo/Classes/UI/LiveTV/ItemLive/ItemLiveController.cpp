/*
 * Runs the live page of a channel: it asks for the stream link, lists the programmes, and offers
 * sharing and live chat. The hosting screen picks the channel and calls showChannel, which stores
 * the channel's details, requests the link through the presenter and refreshes the table and chat
 * bar. The presenter's answers come back to getLinkSuccess, getLinkFailure or showFailure, which
 * pass the result on to the screen, since the player belongs to it. The screen is held weakly, so
 * each use fetches it again and does nothing when it is gone. Chat status is read from a document
 * store and arrives through a callback.
 */
#include "Classes/UI/LiveTV/ItemLive/ItemLiveController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/LiveTV/ItemLive/LiveTvCell.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <iostream>

namespace orvo {

namespace {

// Used both as the bar's height and as the distance the table's bottom edge moves up, so the two
// always match.
constexpr double kLiveChatBarHeight = 44;
constexpr const char* kDefaultWebSite = "https://www.orvo.example";

// The code is matched against showChannel's argument, the id goes into link requests and
// analytics, the name is the title for playing and sharing, and the path is appended to the web
// site address.
struct ShareChannel {
    const char* code;
    std::int64_t id;
    const char* name;
    const char* path;
};

// The first entry doubles as the fallback for an unknown code, so the order matters and the table
// must not be empty.
constexpr ShareChannel kShareChannels[] = {
    {"orvo", 1, "Orvo", "/tv/orvo"},
    {"kavi", 2, "Kavi", "/tv/kavi"},
    {"pelotv", 3, "Pelo", "/tv/pelo"},
    {"varo", 4, "Varo", "/tv/varo"},
};

// The "isActive" of the chat-status document `id`: none when there is no such document; only a
// Bool true opens the chat.
std::optional<bool> chatIsOpen(const platform::QuerySnapshot& snapshot, const std::string& id) {
    for (const auto& document : snapshot.documents) {
        if (document.documentID == id) {
            // A document without the field, or with a value of another type, counts as closed
            // (false). That differs from a missing document, which gives no answer at all.
            const auto* active = document.get("isActive");
            return active && active->is_bool() && active->as_bool();
        }
    }
    return std::nullopt;
}

} // namespace

ItemLiveController::ItemLiveController() : BaseViewController("ItemLiveController") {
    registerPlainScreenNib(nibName());
    // A base address for sharing until showChannel replaces it with the channel's own page.
    state_.liveTvShareUrl = webSiteAddress() + "/tv/";
}

void ItemLiveController::open(LiveTVViewController* host, int index) {
    host_ = host;
    state_.index = index;
}

std::string ItemLiveController::webSiteAddress() {
    // The paths appended to this begin with a slash, so the setting should be stored without a
    // trailing one.
    return platform::Bundle::main().settingString("webSiteBaseURL").value_or(kDefaultWebSite);
}

// The order matters: the presenter and the views exist before applyInitialChannel, because the
// screen may answer that call by switching this page's channel straight away.
void ItemLiveController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    presenter_ = std::make_unique<LiveTVPresenter>(this);
    if (auto* screen = host_.get()) {
        screen->setChannelTypeDelegate(this);
    }
    buildPage();
    if (auto* screen = host_.get()) {
        screen->applyInitialChannel();
    }
}

void ItemLiveController::buildPage() {
    auto& root = *view();
    root.setBackgroundColor(palette::nearBlack);
    outlets_.tableView = std::make_shared<platform::UITableView>();
    outlets_.tableView->setTranslatesAutoresizingMaskIntoConstraints(false);
    outlets_.tableView->setDataSource(this);
    outlets_.tableView->setDelegate(this);
    outlets_.tableView->registerClass<LiveTvCell>(LiveTvCell::reuseIdentifier);
    outlets_.tableView->setTableFooterView(std::make_shared<platform::UIView>());
    outlets_.tableView->setBackgroundColor(platform::UIColor::clear());
    outlets_.liveChatView = std::make_shared<platform::UIView>();
    outlets_.liveChatView->setTranslatesAutoresizingMaskIntoConstraints(false);
    outlets_.liveChatView->setBackgroundColor(palette::darkGrey);
    // Stays hidden until a status read finds the chat open.
    outlets_.liveChatView->setHidden(true);
    outlets_.liveChatButton = std::make_shared<platform::UIButton>();
    outlets_.liveChatButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    outlets_.liveChatButton->setTitle("Live Chat");
    outlets_.liveChatButton->setTitleColor(platform::UIColor::white());
    outlets_.liveChatButton->setBackgroundColor(palette::chatRed);
    outlets_.liveChatButton->layer()->setCornerRadius(7);
    outlets_.liveChatButton->setAccessibilityIdentifier("live.chatButton");
    outlets_.liveChatButton->addTarget(this, &ItemLiveController::doClickLiveChat, platform::touchUpInside);
    outlets_.liveChatView->addSubview(outlets_.liveChatButton);
    root.addSubview(outlets_.tableView);
    root.addSubview(outlets_.liveChatView);
    // Kept in the outlets because refreshLiveChatBar later changes its constant to make room for
    // the bar.
    outlets_.tableViewBottom = outlets_.tableView->bottomAnchor().constraint(root.bottomAnchor());
    platform::NSLayoutConstraint::activate({
        outlets_.tableView->topAnchor().constraint(root.topAnchor()),
        outlets_.tableView->leadingAnchor().constraint(root.leadingAnchor()),
        outlets_.tableView->trailingAnchor().constraint(root.trailingAnchor()),
        outlets_.tableViewBottom,
        outlets_.liveChatView->leadingAnchor().constraint(root.leadingAnchor()),
        outlets_.liveChatView->trailingAnchor().constraint(root.trailingAnchor()),
        outlets_.liveChatView->bottomAnchor().constraint(root.bottomAnchor()),
        outlets_.liveChatView->heightAnchor().constraint(kLiveChatBarHeight),
        outlets_.liveChatButton->centerXAnchor().constraint(outlets_.liveChatView->centerXAnchor()),
        outlets_.liveChatButton->centerYAnchor().constraint(outlets_.liveChatView->centerYAnchor()),
        outlets_.liveChatButton->widthAnchor().constraint(200),
        outlets_.liveChatButton->heightAnchor().constraint(32),
    });
}

void ItemLiveController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    state_.isLogin = ProfileStore::read();
}

// Switches the page to another channel. For example, "kavi" selects id 2, the name "Kavi" and the
// share path "/tv/kavi"; a code that is not in the table gives the values of "orvo".
void ItemLiveController::showChannel(const std::string& code,
                                     const std::optional<std::vector<ChannelModel>>& channels) {
    presenter_ = std::make_unique<LiveTVPresenter>(this);
    const ShareChannel* chosen = &kShareChannels[0];
    for (const auto& channel : kShareChannels) {
        if (code == channel.code) {
            chosen = &channel;
        }
    }
    state_.selectedTvId = chosen->id;
    state_.channelShare = chosen->name;
    state_.liveTvShareUrl = webSiteAddress() + chosen->path;
    // Requested only after the id and name are stored, because getLinkSuccess reads both from the
    // state when it starts the player.
    presenter_->getTvLink(state_.selectedTvId);
    state_.itemChannelsModel = channels;
    // The first row is the programme on air, so its title goes to the screen. With no rows the
    // screen's title is left as it was.
    if (channels && !channels->empty()) {
        if (auto* screen = host_.get()) {
            screen->setProgramTitleLive(channels->front().titleNext.value_or(std::string()));
        }
    }
    // The table does not exist before the view loads; the stored rows are then picked up when it
    // first asks for its data.
    if (outlets_.tableView) {
        outlets_.tableView->reloadData();
    }
    // The lookup uses the number given to setChannelTypeDelegate, not the code passed here, so
    // that number has to be current before this call.
    refreshLiveChatBar();
}

void ItemLiveController::readChatStatus(std::function<void(ItemLiveController&, bool open)> then) {
    // The answer may arrive after the page has been destroyed, so the callback holds it weakly and
    // passes the live page to the continuation instead of letting it capture one.
    platform::WeakRef<ItemLiveController> self(this);
    platform::Firestore::firestore()
        .collection("statusChat")
        .getDocuments([self, then = std::move(then)](const std::optional<platform::QuerySnapshot>& snapshot,
                                                     const std::optional<platform::FirestoreError>& error) {
            auto* page = self.get();
            if (!page) {
                return;
            }
            if (error || !snapshot) {
                std::cout << "Error getting documents: " << (error ? error->localizedDescription : "")
                          << std::endl;
                return;
            }
            // Without a matching document the continuation is not called, so the bar keeps its
            // present state and a tap on the chat button shows nothing.
            if (auto open = chatIsOpen(*snapshot, page->state_.channelTypeDelegate)) {
                then(*page, *open);
            }
        });
}

void ItemLiveController::refreshLiveChatBar() {
    readChatStatus([](ItemLiveController& page, bool open) {
        if (!page.outlets_.liveChatView) {
            return;
        }
        page.outlets_.liveChatView->setHidden(!open);
        // An open chat sets -44, ending the table where the bar begins; a closed one sets 0,
        // giving the table the full height again.
        page.outlets_.tableViewBottom->setConstant(open ? -kLiveChatBarHeight : 0);
        page.view()->layoutIfNeeded();
    });
}

void ItemLiveController::doClickLiveChat() {
    // Read again at the tap, since the profile may have changed after the page last appeared.
    state_.isLogin = ProfileStore::read();
    if (!state_.isLogin) {
        if (auto* screen = host_.get()) {
            screen->showChatLogin();
        }
        return;
    }
    // The status is also read afresh, because the chat may have closed since the bar was shown.
    readChatStatus([](ItemLiveController& page, bool open) {
        if (!open) {
            showAlert(page, std::nullopt, "No Live Chat", "OK");
        } else if (auto* screen = page.host_.get()) {
            screen->openChat();
        }
    });
}

// MARK: - Answers

void ItemLiveController::getLinkSuccess(const GetLinkModel& link) {
    auto* screen = host_.get();
    if (!screen) {
        return;
    }
    screen->stopSticky();
    // The content id stays empty when the link carries no data; playback is still started.
    const std::optional<std::int64_t> contentId = link.data ? link.data->id : std::nullopt;
    screen->playStream(true, state_.channelShare, std::to_string(state_.selectedTvId), contentId, {link});
}

void ItemLiveController::getLinkFailure(std::int64_t code, const std::string& message) {
    auto* screen = host_.get();
    if (!screen) {
        return;
    }
    // Code 12 additionally puts the screen in its refused-link state; the alert with the message
    // follows for every code.
    if (code == 12) {
        screen->showRefusedLink();
    }
    showAlert(*screen, std::nullopt, message, "OK");
}

void ItemLiveController::showFailure(const std::string& message) {
    (void)message; // the page only checks the connection
    auto* screen = host_.get();
    if (!screen) {
        return;
    }
    // The connection is checked at the moment of failure: when online the player area is shown
    // again, otherwise the error state and a banner appear.
    if (Reachabilitys::isConnectedToNetwork()) {
        screen->showPlayerArea();
    } else {
        screen->showConnectionError();
        showAlertBanner("No internet connection!");
    }
}

void ItemLiveController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void ItemLiveController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

// MARK: - Rows

void ItemLiveController::didTapShare(int tag) {
    (void)tag;
    // The tag is not needed, because only the first row shows a share button and the text is built
    // from the selected channel.
    shareLive();
}

void ItemLiveController::didTapRow(int indexRow) {
    (void)indexRow;
    // A tap on the on-air row applies the screen's channel choice again, whichever row index is
    // passed.
    if (auto* screen = host_.get()) {
        screen->applyInitialChannel();
    }
}

void ItemLiveController::shareLive() {
    const std::string text = "Live TV - " + state_.channelShare + "\n" + state_.liveTvShareUrl;
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{text}), true);
    AnalyticManager::shared().logLivetvShareClicked(std::to_string(state_.selectedTvId), state_.channelShare);
    AnalyticManager::shared().logShareClicked("live", state_.channelShare, "live");
}

int ItemLiveController::numberOfRows(platform::UITableView&, int) {
    return state_.itemChannelsModel ? static_cast<int>(state_.itemChannelsModel->size()) : 0;
}

std::shared_ptr<platform::UITableViewCell> ItemLiveController::cellForRow(platform::UITableView& table,
                                                                          platform::IndexPath indexPath) {
    // The cast relies on buildPage having registered LiveTvCell under this identifier.
    auto cell = std::static_pointer_cast<LiveTvCell>(table.dequeueReusableCell(LiveTvCell::reuseIdentifier));
    const ChannelModel& row = (*state_.itemChannelsModel)[static_cast<std::size_t>(indexPath.row())];
    cell->lblTime->setText(row.startTimeNext.value_or(std::string()) + " - " + row.endTimeNext);
    cell->lblTitle->setText(row.titleNext.value_or(std::string()));
    // Cells are reused, so everything that depends on being on air is set in both cases; otherwise
    // a recycled first row would keep its badge, share button or delegate further down the list.
    const bool onAir = indexPath.row() == 0;
    cell->isLiveView->setHidden(!onAir);
    cell->btnShare->setHidden(!onAir);
    cell->contentView()->setBackgroundColor(platform::UIColor::white(onAir ? 58.0 / 255 : 40.0 / 255));
    if (onAir) {
        cell->delegate = this;
        cell->indexRow = 0;
    } else {
        cell->delegate = nullptr;
        cell->indexRow.reset();
    }
    return cell;
}

std::optional<double> ItemLiveController::heightForRow(platform::UITableView&, platform::IndexPath) {
    return LiveTvCell::rowHeight;
}

void ItemLiveController::didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) {
    // Clears the highlight only; taps that act on the channel come through the cell's delegate in
    // didTapRow.
    table.deselectRow(indexPath, false);
}

} // namespace orvo
