#pragma once

#include "Classes/CustomView/EmptyDataSetView.hpp"
#include "Classes/UI/Exclusive/Photo/Model/PhotoModel.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The photo gallery: a card per row, each with a pager of its photos. Card mode shows a
// programme's photo cards (`detailPhoto`, from the answer `dataPhoto`); search mode, when there
// are no cards, shows photo search results (`dataList`). It sends no request of its own.
class PhotoDetailViewController : public platform::UIViewController,
                                  public EmptyDataSetSource,
                                  public platform::UITableViewDataSource,
                                  public platform::UITableViewDelegate {
public:
    PhotoDetailViewController();

    // The screen with its cards or results; every card's or result's `maxHeight` is filled.
    static std::shared_ptr<PhotoDetailViewController> instantiate(std::vector<DataPhoto> detailPhoto,
                                                                  std::optional<PhotoModel> dataPhoto,
                                                                  std::vector<HeadlineModel> dataList);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override;

    // The share button of every card: a card carries no link to share, so it does nothing.
    void shareActionWithSender(platform::UIButton* sender);

    int numberOfRows(platform::UITableView& tableView, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& tableView,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& tableView,
                                                  platform::IndexPath indexPath) override;
    bool shouldSelectRow(platform::UITableView&, platform::IndexPath) override { return false; }
    void willDisplayCell(platform::UITableView& tableView, platform::UITableViewCell& cell,
                         platform::IndexPath indexPath) override;

    EmptyDataSetContent emptyDataSetContent() override;

    std::optional<std::vector<DataPhoto>> detailPhoto;
    std::optional<PhotoModel> dataPhoto;
    std::vector<HeadlineModel> dataList;
    std::string tableCellName = "photo_cell";
    double widhtScreen = platform::UIScreen::main().bounds().size.width;
    // Settings the opener may set; the screen does not read them.
    std::optional<platform::UIColor> setBackgroundColor;
    bool navBarIsHidden = false;
    bool sortByIsHidden = true;
    double itemLineSpacing = 12;

    platform::WeakRef<platform::UITableView> tableView;
    std::shared_ptr<EmptyDataSetView> emptyDataSet;

private:
    bool isCardMode() const { return detailPhoto && !detailPhoto->empty(); }
    void reloadTable();
};

} // namespace orvo
