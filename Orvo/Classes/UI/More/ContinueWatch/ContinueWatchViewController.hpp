#pragma once

#include "Classes/UI/More/ContinueWatch/ContinueWatchView.hpp"
#include "Classes/UI/More/ContinueWatch/Model/ItemContinueWatchPageModel.hpp"
#include "Classes/UI/More/PersonalCardListScreen.hpp"
#include "platform/uikit/UIButton.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class ContinueWatchPresenter;

// The Continue Watch screen: the items the user started and did not finish, ten more at a time,
// each with a trash button (removed once the service confirms) and a share button. The presenter
// keeps the rows and decides what to ask for; the page draws them and forwards the taps.
class ContinueWatchViewController : public PersonalCardListScreen, public ContinueWatchView {
public:
    ContinueWatchViewController();
    ~ContinueWatchViewController() override;

    // The presenter, made when the view loads (none before).
    ContinueWatchPresenter* presenter() const { return presenter_.get(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void doClickBack();
    // The card buttons; the sender's tag is the row.
    void didClickDeleteWithSender(platform::UIButton* sender);
    void shareActionWithSender(platform::UIButton* sender);

    void loadMoreIfNeeded() override;

    // BaseView: the full-screen loading indicator; no failure text.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}

    // ContinueWatchView
    void drawRows() override { reloadList(); }
    void showEmptyDataSet() override { PersonalCardListScreen::showEmptyDataSet(); }

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    // The item of the card button `sender` (its tag, at most the last row), or null.
    const ItemContinueWatchPageModel* itemForSender(const platform::UIButton* sender, std::size_t& row) const;
    void logContinueWatching(const ItemContinueWatchPageModel& item, const std::string& eventName);
    std::unique_ptr<ContinueWatchPresenter> presenter_;
};

} // namespace orvo
