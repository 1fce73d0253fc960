#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/DropDown.hpp"
#include "Classes/CustomView/EmptyDataSetView.hpp"
#include "Classes/CustomView/SliderCollectionView.hpp"
#include "Classes/UI/More/MyList/MyListView.hpp"
#include "Classes/UI/More/MyList/MyListViewProtocol.hpp"
#include "Classes/UI/ProgramDetail/Related/RelatedView.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class MyListPresenter;
class RelatedPresenter;

// My List: a row per programme the viewer has bookmarked (or bookmarked items of), sortable, with
// a "Related" row of suggestions under the list. A row opens the programme's bookmarked items, or
// the programme page when it lists none. The presenters keep the list and the suggestions; the
// page draws them.
class MyListViewController : public platform::UIViewController,
                             public MyListView,
                             public RelatedView,
                             public MyListViewProtocol,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate,
                             public platform::UITextFieldDelegate {
public:
    static constexpr platform::CGFloat kFailedTableHeight = 350;
    static constexpr platform::CGFloat kRelatedHeight = 220;
    // The related answer size from which the row offers its full grid.
    static constexpr std::size_t kShowMoreFrom = 22;

    MyListViewController();
    ~MyListViewController() override;

    std::shared_ptr<platform::UIScrollView> scrollView;
    platform::WeakRef<platform::UITextField> sortBy;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<SliderCollectionView> relatedView;
    std::unique_ptr<MyListPresenter> presenter;
    std::unique_ptr<RelatedPresenter> relatedPresenter;
    DropDown dropDown;
    std::shared_ptr<EmptyDataSetView> emptyDataSet;
    std::shared_ptr<FixedEmptyDataSetSource> emptyDataSetSource_;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The scrolling content inside the safe area.
    void viewDidLayoutSubviews() override;
    void doClickBack();

    // BaseView: a loading strip while a request runs, failures as a toast.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}

    // MyListView
    void showBookmark(const MyListModel& model) override;
    void bookmarkFailed() override;
    // RelatedView
    void showRelated(const RecommendationModel& model) override;
    // MyListViewProtocol
    void refreshMyList() override;

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& table,
                                                  platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForHeader(platform::UITableView& table, int section) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;
    bool textFieldShouldBeginEditing(platform::UITextField& field) override;

private:
    const std::vector<MyListDataModel>& programmes() const;
    void sortChosen(const std::string& item);
    void layoutContent();
    void push(std::shared_ptr<platform::UIViewController> screen);

    // The table's height: its rows', or the placeholder's after a failure.
    platform::CGFloat tableViewHeight_ = 0;
};

} // namespace orvo
