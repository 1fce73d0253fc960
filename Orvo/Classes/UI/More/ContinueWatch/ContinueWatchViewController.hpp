#pragma once

#include "Classes/UI/More/ContinueWatch/ContinueWatchView.hpp"
#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Classes/UI/More/ListPaging.hpp"
#include "Classes/UI/More/MoreView.hpp"
#include "Classes/UI/More/PersonalCardListScreen.hpp"
#include "platform/uikit/UIButton.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class ContinueWatchPresenter;
class MorePresenter;

// The Continue Watch screen: the items the user started and did not finish, ten more at a time,
// each with a trash button (removed once the service confirms) and a share button.
class ContinueWatchViewController : public PersonalCardListScreen, public MoreView, public ContinueWatchView {
public:
    ContinueWatchViewController();
    ~ContinueWatchViewController() override;

    std::optional<ContinueWatchModel> watchModel;
    ListPaging<ItemContinueWatchPageModel> paging;
    std::unique_ptr<ContinueWatchPresenter> presenter;
    std::unique_ptr<MorePresenter> morePresenter;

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

    // MoreView
    void successGetListWatch(const ContinueWatchModel& model) override;
    void failedGetListWatch() override;

    // ContinueWatchView
    void watchItemRemoved(std::int64_t contentId, const std::string& contentType, std::size_t index) override;
    void showEmptyDataSet() override { PersonalCardListScreen::showEmptyDataSet(); }

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    void logContinueWatching(const ItemContinueWatchPageModel& item, const std::string& eventName);
};

} // namespace orvo
