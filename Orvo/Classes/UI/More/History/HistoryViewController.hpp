#pragma once

#include "Classes/UI/More/History/HistoryView.hpp"
#include "Classes/UI/More/ListPaging.hpp"
#include "Classes/UI/More/PersonalCardListScreen.hpp"
#include "platform/uikit/UIButton.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class HistoryPresenter;

// What the viewer has watched, ten more at a time: a card per item (picture, season line, title,
// kind, progress), sortable ("A-Z", "Latest Post"), with a dot menu that clears the history. A card
// plays its item, puts it on or off the user's list, or shares its link.
class HistoryViewController : public PersonalCardListScreen, public HistoryView {
public:
    HistoryViewController();
    ~HistoryViewController() override;

    std::optional<HistoryModel> historyModel;
    ListPaging<HistoryListModel> paging;
    std::string isOrder = "all";
    std::unique_ptr<HistoryPresenter> presenter;
    std::shared_ptr<platform::UIButton> menuButton;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The dot menu ("Clear History") under `anchor`.
    void showMenu(platform::UIView* anchor);
    void doClickBack();
    // The card buttons; the sender's tag is the row.
    void didClickAddPlaylist(platform::UIButton* sender);
    void shareAction(platform::UIButton* sender);

    void loadMoreIfNeeded() override;
    void sortChosen(const std::string& item) override;
    void sortMenuOpened() override;

    // BaseView: the footer spinner only; no failure text.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}

    // HistoryView
    void showHistory(const HistoryModel& model) override;
    void showHistoryPage(const HistoryModel& model) override;
    void historyFailed() override;
    void bookmarkAdded(const HistoryModel& model) override;
    void bookmarkRemoved(const HistoryModel& model) override;
    void historyCleared(const HistoryModel& model) override;
    void historyEmpty() override;

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    void setupMenuButton();
    const HistoryListModel* itemForSender(const platform::UIButton* sender) const;
};

} // namespace orvo
