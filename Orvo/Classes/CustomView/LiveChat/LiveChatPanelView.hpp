#pragma once

#include "Classes/CustomView/EmojiTextField.hpp"
#include "Classes/CustomView/LiveChat/LiveChatOverlayView.hpp"
#include "Classes/UI/LiveTV/Model/LiveChatModel.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableView.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The live chat panel of the live-TV and live-event screens: a "Live Chat" header with Close, the
// channel's lines with the unread badge and the scroll-down button, the input row (emoji, field,
// Send), the sign-in and terms overlays and a loading spinner. It listens to a channel's lines and
// keeps track of what arrived while the user had scrolled up. Its host wires the buttons that
// leave the panel (close, send, the overlays' buttons) and places it.
class LiveChatPanelView : public platform::UIView,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate,
                          public platform::UITextFieldDelegate {
public:
    static constexpr double headerHeight = 36;
    static constexpr double inputHeight = 50;
    static constexpr double stickyHeight = 40;

    // `identifier` prefixes the accessibility identifiers of the panel and its parts.
    explicit LiveChatPanelView(const std::string& identifier);
    ~LiveChatPanelView() override;

    std::shared_ptr<platform::UIButton> closeButton;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<platform::UIButton> emojiButton;
    std::shared_ptr<EmojiTextField> textField;
    std::shared_ptr<platform::UIButton> sendButton;
    std::shared_ptr<platform::UIButton> scrollToDownButton;
    std::shared_ptr<platform::UIView> unreadView;
    std::shared_ptr<platform::UILabel> unreadLabel;
    std::shared_ptr<LiveChatLoginView> loginView;
    std::shared_ptr<LiveChatTncView> tncView;
    std::shared_ptr<platform::UIActivityIndicatorView> loading;

    std::vector<LiveChatModel> lines;
    std::int64_t lastChatCount = 0;
    std::int64_t unreadMessageCount = 0;
    bool isReachBottom = true;
    bool isFromEmojiButton = false;
    // The longest line the field takes (0: no limit).
    std::size_t maxLength = 0;
    // Run by the return key of the field (the host also wires the Send button).
    std::function<void()> onReturn;

    // Places the panel at `frame` and its parts inside it; `sticky`, when it is a subview of the
    // panel, goes under the header and pushes the list down while it is shown.
    void place(const platform::CGRect& frame, platform::UIView* sticky);

    // Shown with an empty list and the spinner, both overlays hidden: the chat is being opened.
    void showOpening();
    // Shown with one overlay (the sign-in prompt or the terms) over the list, or none.
    void showOverlays(bool signIn, bool terms);

    // Listens to the lines of `collection` until `stopListening` (or another `listen`).
    void listen(const std::string& collection);
    void stopListening();
    bool isListening() const { return listener_.isActive(); }
    // A snapshot of the channel: its lines, the unread count and badge, and the list scrolled to
    // the end while the user is there.
    void showSnapshot(const std::optional<platform::QuerySnapshot>& snapshot,
                      const std::optional<platform::FirestoreError>& error);

    void scrollToBottom();
    void scrollToRow(std::int64_t row);
    // Back to the last line seen before the user scrolled up.
    void scrollToDownButtonTapped();
    void doClickEmoji();

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    // A row is as high as its line's text needs, wrapped in the list's width.
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& table,
                                                  platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;
    void textFieldDidBeginEditing(platform::UITextField& field) override;
    bool textFieldShouldReturn(platform::UITextField& field) override;
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;

private:
    void buildInput(const std::string& identifier);
    void buildUnread(const std::string& identifier);
    // Scrolls so that `row` is the list's last row in view (as far as the list goes).
    void scrollRowToBottom(std::int64_t row, bool animated);

    platform::ListenerRegistration listener_;
    // Styled as the rows' text, to measure a line before its row is made.
    std::shared_ptr<platform::UILabel> sizingLabel_;
};

} // namespace orvo
