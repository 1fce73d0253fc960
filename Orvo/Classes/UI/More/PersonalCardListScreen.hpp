#pragma once

#include "Classes/CustomView/DropDown.hpp"
#include "Classes/CustomView/EmptyDataSetView.hpp"
#include "Classes/CustomView/RectangleMediumCardCell.hpp"
#include "Classes/UI/More/PersonalListCard.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"
#include "ScreenKit/Base/BaseView.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The frame the history, continue-watching and my-list detail screens share: an optional sort
// field over a table of content cards, the spinner as the table's footer, a drop-down menu, the
// empty-data-set placeholder, and the paging check on each of the four scroll events. Every
// BaseView step is the subclass's; failure texts are not shown.
class PersonalCardListScreen : public platform::UIViewController,
                               public virtual BaseView,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate,
                               public platform::UITextFieldDelegate {
public:
    static constexpr const char* kCellId = "RectangleMediumCardCell";

    // `hasSortField` puts the sort field above the table; the placeholder's fonts are given.
    PersonalCardListScreen(std::string nibName, bool hasSortField, platform::CGFloat placeholderTitleSize,
                           platform::CGFloat placeholderDescriptionSize);

    std::shared_ptr<platform::UITableView> tableView;
    platform::WeakRef<platform::UITextField> sortBy;
    // The title left of the sort field; empty unless a screen sets it.
    platform::WeakRef<platform::UILabel> titleHeader;
    std::shared_ptr<platform::UIActivityIndicatorView> spinner;
    std::shared_ptr<EmptyDataSetView> emptyDataSet;
    std::shared_ptr<FixedEmptyDataSetSource> emptyDataSetSource_;
    DropDown dropDown;
    double widthScreen = 0;

    // The table and its cells, the spinner and the sort field's look.
    void viewDidLoad() override;
    // The sort row and the table inside the safe area (under the navigation bar, above the tab bar).
    void viewDidLayoutSubviews() override;

    // The paging check: a subclass asks for the next page when it should.
    virtual void loadMoreIfNeeded() = 0;
    // Points left to scroll to the end of the table.
    double remainingScroll() const;
    // Wires the placeholder to the table and shows it while the table has no rows.
    void showEmptyDataSet();
    // Reloads the table and, once wired, the placeholder.
    void reloadList();
    // The card of row `indexPath`, ready for a subclass to fill.
    std::shared_ptr<RectangleMediumCardCell> dequeueCard(platform::UITableView& table,
                                                         platform::IndexPath indexPath);
    // The card of row `indexPath` filled from `item`, a row of one of the lists (its picture under
    // `imagePath`, kind, season and episode, title and watched part), with its list and share
    // buttons tagged with the row and wired to `listAction` and `shareAction` of `screen`. Only
    // dequeued when there is no such item.
    template <class Screen, class Item>
    std::shared_ptr<RectangleMediumCardCell>
    filledCard(platform::UITableView& table, platform::IndexPath indexPath, const Item* item,
               const std::optional<std::string>& imagePath, Screen& screen,
               void (Screen::*listAction)(platform::UIButton*),
               void (Screen::*shareAction)(platform::UIButton*)) {
        auto cell = dequeueCard(table, indexPath);
        if (!cell || item == nullptr) {
            return cell;
        }
        fillPersonalListCard(*cell,
                             {personallist::pictureAddress(imagePath, widthScreen, item->landscapeImage),
                              item->contentType, item->season, item->episode, item->contentTitle,
                              personallist::watchedFraction(item->lastDuration, item->duration)});
        if (auto* list = cell->addPlaylistButton.get()) {
            list->setTag(indexPath.row());
            list->addTarget(&screen, listAction, platform::touchUpInside);
        }
        if (auto* share = cell->shareButton.get()) {
            share->setTag(indexPath.row());
            share->addTarget(&screen, shareAction, platform::touchUpInside);
        }
        return cell;
    }
    // Opens the sort menu ("A-Z", "Latest Post") under the sort field; the choice reaches sortChosen.
    void openSortMenu();
    virtual void sortChosen(const std::string& item) { (void)item; }
    // Pushes `screen` on the navigation stack, animated.
    void push(std::shared_ptr<platform::UIViewController> screen);

    std::optional<platform::CGFloat> heightForRow(platform::UITableView& table,
                                                  platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForHeader(platform::UITableView& table, int section) override;
    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) override;
    // The sort field opens the sort menu and never a keyboard; other fields edit as usual.
    bool textFieldShouldBeginEditing(platform::UITextField& field) override;
    // The sort menu has opened (a subclass logs its event).
    virtual void sortMenuOpened() {}

    // Starts or stops the footer spinner.
    void showSpinner(bool running);

    bool hasSortField() const { return hasSortField_; }

private:
    bool hasSortField_ = false;
    bool placeholderWired_ = false;
};

} // namespace orvo
