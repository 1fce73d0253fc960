#pragma once

#include "Classes/UI/More/History/HistoryView.hpp"
#include "Classes/UI/More/History/Model/HistoryListModel.hpp"
#include "Classes/UI/More/PersonalCardListScreen.hpp"
#include "platform/uikit/UIButton.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class HistoryPresenter;

// What the viewer has watched, ten more at a time: a card per item (picture, season line, title,
// kind, progress), sortable ("A-Z", "Latest Post"), with a dot menu that clears the history. A card
// plays its item, puts it on or off the user's list, or shares its link. The presenter keeps the
// rows and decides what to ask for; the page draws them and forwards the taps.
class HistoryViewController : public PersonalCardListScreen, public HistoryView {
public:
    HistoryViewController();
    ~HistoryViewController() override;

    // The presenter, made when the view loads (none before).
    HistoryPresenter* presenter() const { return presenter_.get(); }
    // The dot menu's button in the navigation bar.
    const std::shared_ptr<platform::UIButton>& menuButton() const { return menuButton_; }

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
    void drawRows() override { reloadList(); }
    void showEmptyDataSet() override { PersonalCardListScreen::showEmptyDataSet(); }

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    void setupMenuButton();
    const HistoryListModel* itemAt(std::size_t row) const;
    const HistoryListModel* itemForSender(const platform::UIButton* sender) const;
    std::unique_ptr<HistoryPresenter> presenter_;
    std::shared_ptr<platform::UIButton> menuButton_;
};

} // namespace orvo
