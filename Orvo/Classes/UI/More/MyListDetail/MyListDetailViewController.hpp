#pragma once

#include "Classes/UI/More/MyList/MyListViewProtocol.hpp"
#include "Classes/UI/More/MyListDetail/Model/MyListDetailDataModel.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailState.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailView.hpp"
#include "Classes/UI/More/PersonalCardListScreen.hpp"
#include "platform/uikit/UIButton.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class MyListDetailPresenter;

// The items of one programme on the viewer's list, ten more at a time, sortable; each card plays
// its item, takes it off the list (the list and My List then load again) or shares its link. The
// presenter keeps the rows and decides what to ask for; the page draws them and forwards the taps.
class MyListDetailViewController : public PersonalCardListScreen, public MyListDetailView {
public:
    // The programme shown, and the My List screen to reload after a removal.
    explicit MyListDetailViewController(MyListDetailInput input = {}, MyListViewProtocol* myList = nullptr);
    ~MyListDetailViewController() override;

    // The presenter, made with the page.
    MyListDetailPresenter* presenter() const { return presenter_.get(); }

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
    void drawRows() override { reloadList(); }
    void showEmptyDataSet() override { PersonalCardListScreen::showEmptyDataSet(); }

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    const MyListDetailDataModel* itemAt(std::size_t row) const;
    const MyListDetailDataModel* itemForSender(const platform::UIButton* sender) const;
    std::unique_ptr<MyListDetailPresenter> presenter_;
};

} // namespace orvo
