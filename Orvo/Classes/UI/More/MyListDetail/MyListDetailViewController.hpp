#pragma once

#include "Classes/UI/More/History/HistoryView.hpp"
#include "Classes/UI/More/ListPaging.hpp"
#include "Classes/UI/More/MyList/MyListViewProtocol.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailView.hpp"
#include "Classes/UI/More/PersonalCardListScreen.hpp"
#include "platform/uikit/UIButton.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class HistoryPresenter;
class MyListDetailPresenter;

// The items of one programme on the viewer's list, ten more at a time, sortable; each card plays
// its item, takes it off the list (the list and My List then load again) or shares its link.
class MyListDetailViewController : public PersonalCardListScreen,
                                   public MyListDetailView,
                                   public HistoryView {
public:
    MyListDetailViewController();
    ~MyListDetailViewController() override;

    std::optional<std::int64_t> id;
    std::optional<std::string> titleHeaderString;
    platform::WeakRef<MyListViewProtocol> delegate;
    std::unique_ptr<MyListDetailPresenter> presenter;
    std::unique_ptr<HistoryPresenter> historyPresenter;
    std::optional<MyListDetailModel> myListDetailModel;
    ListPaging<MyListDetailDataModel> paging;
    std::int64_t totalPage = 10;
    std::string isOrder = "all";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The card buttons; the sender's tag is the row.
    void didClickAddPlaylistWithSender(platform::UIButton* sender);
    void shareActionWithSender(platform::UIButton* sender);

    void loadMoreIfNeeded() override;
    void sortChosen(const std::string& item) override;
    void sortMenuOpened() override;

    // BaseView: the footer spinner; no failure text.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}

    // MyListDetailView
    void showBookmarkDetail(const MyListDetailModel& model) override;
    void showBookmarkDetailEmpty(const MyListDetailModel& model) override;
    void bookmarkDetailFailed() override;
    // HistoryView
    void historyFailed() override;
    void bookmarkRemoved(const HistoryModel& model) override;

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    const MyListDetailDataModel* itemForSender(const platform::UIButton* sender) const;
};

} // namespace orvo
