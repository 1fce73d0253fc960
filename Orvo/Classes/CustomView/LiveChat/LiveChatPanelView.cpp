#include "Classes/CustomView/LiveChat/LiveChatPanelView.hpp"

#include "Classes/CustomView/LiveChat/LiveChatCell.hpp"
#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"
#include "Classes/CustomView/LiveChat/LiveChatLineText.hpp"
#include "Classes/CustomView/LiveChat/LiveChatUnreadCell.hpp"
#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <algorithm>
#include <iostream>

namespace orvo {

using platform::UIColor;

namespace {

std::shared_ptr<platform::UIButton> chatPanelButton(const char* title, const std::string& identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setTitle(title);
    button->setTitleColor(UIColor::white());
    button->titleLabel()->setFont(platform::UIFont::systemFont(13, platform::UIFont::Weight::medium));
    button->setAccessibilityIdentifier(identifier);
    return button;
}

} // namespace

LiveChatPanelView::LiveChatPanelView(const std::string& identifier) {
    setBackgroundColor(palette::darkGrey);
    setAccessibilityIdentifier(identifier + ".panel");
    setHidden(true);
    auto header =
        std::make_shared<platform::UILabel>(platform::CGRect{12, 0, 200, LiveChatPanelView::headerHeight});
    header->setText("Live Chat");
    header->setTextColor(UIColor::white());
    header->setFont(platform::UIFont::boldSystemFont(14));
    addSubview(header);
    closeButton = chatPanelButton("Close", identifier + ".close");
    addSubview(closeButton);
    tableView = std::make_shared<platform::UITableView>();
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    tableView->registerClass<LiveChatCell>(LiveChatCell::reuseIdentifier);
    tableView->registerClass<LiveChatUnreadCell>(LiveChatUnreadCell::reuseIdentifier);
    tableView->setEstimatedRowHeight(44);
    tableView->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    tableView->setContentInset({0, 0, 10, 0});
    tableView->setBackgroundColor(UIColor::clear());
    addSubview(tableView);
    buildInput(identifier);
    loginView = std::make_shared<LiveChatLoginView>();
    tncView = std::make_shared<LiveChatTncView>();
    for (const auto& overlay :
         {std::shared_ptr<LiveChatOverlayView>(loginView), std::shared_ptr<LiveChatOverlayView>(tncView)}) {
        overlay->setHidden(true);
        addSubview(overlay);
    }
    loading =
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::white);
    addSubview(loading);
    buildUnread(identifier);
}

LiveChatPanelView::~LiveChatPanelView() {
    listener_.remove();
}

void LiveChatPanelView::buildInput(const std::string& identifier) {
    emojiButton = chatPanelButton(":)", identifier + ".emoji");
    emojiButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { doClickEmoji(); });
    textField = std::make_shared<EmojiTextField>();
    textField->setReturnKeyType(platform::UIReturnKeyType::send);
    textField->setTextColor(UIColor::white());
    textField->setAccessibilityIdentifier(identifier + ".field");
    textField->setDelegate(this);
    textField->setAttributedPlaceholder(platform::NSAttributedString(
        "Start Chatting", {std::nullopt, UIColor::systemGray(), std::nullopt, std::nullopt}));
    sendButton = chatPanelButton("Send", identifier + ".send");
    addSubview(emojiButton);
    addSubview(textField);
    addSubview(sendButton);
}

void LiveChatPanelView::buildUnread(const std::string& identifier) {
    scrollToDownButton = chatPanelButton("v", identifier + ".scrollDown");
    scrollToDownButton->setBackgroundColor(ColorController::hexStringToUIColor("4A4A4A"));
    scrollToDownButton->layer()->setCornerRadius(18);
    scrollToDownButton->addAction(platform::touchUpInside,
                                  [this](platform::UIControl&) { scrollToDownButtonTapped(); });
    scrollToDownButton->setHidden(true);
    unreadView = std::make_shared<platform::UIView>();
    unreadView->setBackgroundColor(palette::chatRed);
    unreadView->layer()->setCornerRadius(10);
    unreadView->setHidden(true);
    unreadLabel = std::make_shared<platform::UILabel>(platform::CGRect{0, 0, 28, 20});
    unreadLabel->setFont(platform::UIFont::boldSystemFont(10));
    unreadLabel->setTextColor(UIColor::white());
    unreadLabel->setTextAlignment(platform::NSTextAlignment::center);
    unreadLabel->setAccessibilityIdentifier(identifier + ".badge");
    unreadView->addSubview(unreadLabel);
    addSubview(scrollToDownButton);
    addSubview(unreadView);
}

void LiveChatPanelView::place(const platform::CGRect& frame, platform::UIView* sticky) {
    setFrame(frame);
    const double width = frame.size.width;
    const double height = frame.size.height;
    const bool stickyInside = sticky != nullptr && sticky->superview() == this;
    const double listTop = headerHeight + (stickyInside && !sticky->isHidden() ? stickyHeight : 0);
    closeButton->setFrame({width - 64, 0, 56, headerHeight});
    if (stickyInside) {
        sticky->setFrame({0, headerHeight, width, stickyHeight});
    }
    tableView->setFrame({0, listTop, width, std::max(0.0, height - listTop - inputHeight)});
    for (const auto& overlay :
         {std::shared_ptr<platform::UIView>(loginView), std::shared_ptr<platform::UIView>(tncView)}) {
        overlay->setFrame({0, listTop, width, std::max(0.0, height - listTop)});
    }
    const double inputTop = height - inputHeight;
    emojiButton->setFrame({8, inputTop + 7, 36, 36});
    textField->setFrame({48, inputTop + 7, width - 48 - 64, 36});
    sendButton->setFrame({width - 60, inputTop + 7, 52, 36});
    scrollToDownButton->setFrame({width - 52, inputTop - 44, 36, 36});
    unreadView->setFrame({width - 64, inputTop - 52, 28, 20});
    loading->setFrame({width / 2 - 10, height / 2 - 10, 20, 20});
}

void LiveChatPanelView::showOpening() {
    setHidden(false);
    loginView->setHidden(true);
    tncView->setHidden(true);
    loading->startAnimating();
    lines.clear();
    tableView->reloadData();
}

void LiveChatPanelView::showOverlays(bool signIn, bool terms) {
    setHidden(false);
    loading->stopAnimating();
    loginView->setHidden(!signIn);
    tncView->setHidden(!terms);
}

void LiveChatPanelView::listen(const std::string& collection) {
    listener_.remove();
    const platform::WeakRef<LiveChatPanelView> self(this);
    listener_ = platform::Firestore::firestore()
                    .collection(collection)
                    .order("ts", true)
                    .addSnapshotListener(true, [self](const std::optional<platform::QuerySnapshot>& snapshot,
                                                      const std::optional<platform::FirestoreError>& error) {
                        if (auto* panel = self.get()) {
                            panel->showSnapshot(snapshot, error);
                        }
                    });
}

void LiveChatPanelView::stopListening() {
    listener_.remove();
}

void LiveChatPanelView::showSnapshot(const std::optional<platform::QuerySnapshot>& snapshot,
                                     const std::optional<platform::FirestoreError>& error) {
    if (error || !snapshot) {
        std::cout << "Error getting documents: " << (error ? error->localizedDescription : std::string())
                  << std::endl;
        return;
    }
    lines = LiveChatFeed::linesOf(snapshot->documents);
    unreadMessageCount = static_cast<std::int64_t>(lines.size()) - lastChatCount;
    unreadView->setHidden(scrollToDownButton->isHidden() || unreadMessageCount < 1);
    unreadLabel->setText(LiveChatFeed::badgeText(unreadMessageCount));
    tableView->reloadData();
    if (isReachBottom) {
        scrollToBottom();
    }
}

void LiveChatPanelView::scrollToBottom() {
    scrollRowToBottom(tableView->numberOfRows(0) - 1, false);
}

void LiveChatPanelView::scrollToRow(std::int64_t row) {
    scrollRowToBottom(row, true);
}

void LiveChatPanelView::scrollRowToBottom(std::int64_t row, bool animated) {
    if (row < 0 || row >= tableView->numberOfRows(0)) {
        return;
    }
    const platform::CGRect shown = tableView->rectForRow({0, static_cast<int>(row)});
    // The list's bottom inset stays below the row, so the last row lands where the list ends.
    const double top = shown.maxY() + tableView->contentInset().bottom - tableView->bounds().height();
    tableView->setContentOffset(
        {tableView->contentOffset().x,
         std::clamp(top, tableView->minimumContentOffset().y, tableView->maximumContentOffset().y)},
        animated);
}

void LiveChatPanelView::scrollToDownButtonTapped() {
    scrollToRow(lastChatCount - 1);
}

void LiveChatPanelView::doClickEmoji() {
    if (isFromEmojiButton) {
        return;
    }
    endEditing(true);
    isFromEmojiButton = true;
    textField->isEmoji = true;
    textField->becomeFirstResponder();
}

int LiveChatPanelView::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(lines.size());
}

std::shared_ptr<platform::UITableViewCell> LiveChatPanelView::cellForRow(platform::UITableView& table,
                                                                         platform::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    const LiveChatModel& line = lines[row];
    if (LiveChatFeed::isUnreadMarkerRow(row, unreadMessageCount, isReachBottom, lastChatCount)) {
        auto cell = std::static_pointer_cast<LiveChatUnreadCell>(
            table.dequeueReusableCell(LiveChatUnreadCell::reuseIdentifier));
        cell->lblChat->setAttributedText(chatLineText(line));
        showChatAvatar(*cell->ivProfile, line);
        cell->setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
        cell->unreadLabel->setText(std::to_string(unreadMessageCount) + " Unread Messages");
        return cell;
    }
    auto cell =
        std::static_pointer_cast<LiveChatCell>(table.dequeueReusableCell(LiveChatCell::reuseIdentifier));
    cell->lblChat->setAttributedText(chatLineText(line));
    showChatAvatar(*cell->ivAvatar, line);
    cell->setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    return cell;
}

std::optional<platform::CGFloat> LiveChatPanelView::heightForRow(platform::UITableView& table,
                                                                 platform::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (row >= lines.size()) {
        return std::nullopt;
    }
    if (!sizingLabel_) {
        sizingLabel_ = std::make_shared<platform::UILabel>();
        styleChatLineLabel(*sizingLabel_);
    }
    sizingLabel_->setAttributedText(chatLineText(lines[row]));
    const platform::CGRect text = chatLineTextFrame(*sizingLabel_, table.bounds().width());
    if (LiveChatFeed::isUnreadMarkerRow(row, unreadMessageCount, isReachBottom, lastChatCount)) {
        return LiveChatUnreadCell::rowHeight(text);
    }
    return chatLineRowHeight(text);
}

void LiveChatPanelView::didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) {
    table.deselectRow(indexPath, false);
    endEditing(true);
}

void LiveChatPanelView::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (&scrollView != tableView.get()) {
        return;
    }
    const bool reachBottom =
        scrollView.frame().size.height > scrollView.contentSize().height - scrollView.contentOffset().y;
    if (reachBottom == isReachBottom) {
        return;
    }
    isReachBottom = reachBottom;
    if (reachBottom) {
        scrollToDownButton->setHidden(true);
        unreadView->setHidden(true);
        if (unreadMessageCount > 0) {
            tableView->reloadData(); // the unread marker's row is a plain row again, and as high
        }
    } else {
        unreadMessageCount = 0;
        lastChatCount = tableView->numberOfRows(0);
        scrollToDownButton->setHidden(false);
    }
}

void LiveChatPanelView::textFieldDidBeginEditing(platform::UITextField&) {
    textField->isEmoji = isFromEmojiButton;
    isFromEmojiButton = false;
}

bool LiveChatPanelView::textFieldShouldReturn(platform::UITextField& field) {
    if (field.returnKeyType() == platform::UIReturnKeyType::send && onReturn) {
        onReturn();
    }
    return true;
}

bool LiveChatPanelView::shouldChangeCharacters(platform::UITextField&, platform::TextRange range,
                                               const std::string&) {
    return maxLength == 0 || range.location < maxLength;
}

} // namespace orvo
