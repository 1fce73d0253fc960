/*
 * Common base for screens that show a list of cards, with an optional sort field, a footer spinner
 * and an empty-list placeholder. The constructor registers a view builder under the screen's nib
 * name; viewDidLoad then wires the table, and viewDidLayoutSubviews fits everything into the safe
 * area. Subclasses supply rows and react to loadMoreIfNeeded, sortChosen and sortMenuOpened, which
 * are called from the scroll and text field callbacks here. They report back through reloadList,
 * showEmptyDataSet and showSpinner.
 */
#include "Classes/UI/More/PersonalCardListScreen.hpp"

#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include <algorithm>

namespace orvo {

using platform::CGFloat;
using platform::UIColor;

namespace {

constexpr CGFloat kCardListSortHeight = 36;
constexpr CGFloat kSortMargin = 12;
constexpr CGFloat kCardRowHeight = RectangleMediumCardCell::kRowHeight;

// Builds the view tree in code in place of a nib file and stores the parts in the owner's outlets.
// An owner of another type still gets a root and a table, but no sort field and no outlets.
std::vector<std::shared_ptr<platform::UIView>> makeListViews(platform::Object* owner) {
    auto* screen = dynamic_cast<PersonalCardListScreen*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    CGFloat top = 0;
    if (screen != nullptr && screen->hasSortField()) {
        auto sort = std::make_shared<platform::UITextField>();
        sort->setFrame({bounds.size.width - 160 - 16, kSortMargin, 160, kCardListSortHeight});
        sort->setText("Sort by");
        sort->setTextColor(UIColor::white());
        sort->setBackgroundColor(palette::surfaceGrey);
        sort->setAccessibilityIdentifier("list.sort");
        root->addSubview(sort);
        // The root view owns the field and the label after addSubview; sortBy and titleHeader only
        // refer to them and are checked for null when used.
        screen->sortBy = sort.get();
        auto header = std::make_shared<platform::UILabel>();
        header->setFrame({16, kSortMargin, bounds.size.width - 160 - 48, kCardListSortHeight});
        header->setFont(platform::UIFont::boldSystemFont(16));
        header->setTextColor(UIColor::white());
        header->setAccessibilityIdentifier("list.header");
        root->addSubview(header);
        screen->titleHeader = header.get();
        // 36 for the field and 12 above and below it: the table starts at 60. Without a sort field
        // it starts at 0.
        top = kCardListSortHeight + 2 * kSortMargin;
    }
    auto table = std::make_shared<platform::UITableView>(
        platform::CGRect{0, top, bounds.size.width, bounds.size.height - top});
    table->setBackgroundColor(palette::darkGrey);
    table->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    table->setAccessibilityIdentifier("list.table");
    root->addSubview(table);
    if (screen != nullptr) {
        screen->tableView = table;
    }
    return {root};
}

} // namespace

PersonalCardListScreen::PersonalCardListScreen(std::string nibName, bool hasSortField,
                                               CGFloat placeholderTitleSize,
                                               CGFloat placeholderDescriptionSize)
    : platform::UIViewController(std::move(nibName)), hasSortField_(hasSortField) {
    emptyDataSetSource_ = std::make_shared<FixedEmptyDataSetSource>(
        notFoundContent(palette::placeholderGrey, placeholderTitleSize, placeholderDescriptionSize));
    emptyDataSet = std::make_shared<EmptyDataSetView>();
    // The placeholder view receives a bare pointer, so the screen keeps the source itself in
    // emptyDataSetSource_.
    emptyDataSet->setSource(emptyDataSetSource_.get());
    widthScreen = platform::UIScreen::main().bounds().size.width;
    // Uses this->nibName() because the parameter of the same name has been moved from. The check
    // keeps a nib already registered under that name, so several instances of one screen share a
    // single builder.
    if (!platform::UINib::exists(this->nibName())) {
        platform::UINib::registerNib(this->nibName(), makeListViews);
    }
}

void PersonalCardListScreen::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    spinner =
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::white);
    spinner->setColor(UIColor::red());
    // The spinner is the table's footer, so hiding it when stopped keeps an idle list from ending
    // in a still wheel.
    spinner->setHidesWhenStopped(true);
    if (auto* sort = sortBy.get()) {
        sort->setDelegate(this);
        sort->setHidden(false);
    }
    dropDown.backgroundColor = palette::darkGrey;
    dropDown.textColor = UIColor::white();
    dropDown.shadowColor = UIColor::clear();
    // Must come before registerNib below, which looks the card's nib up by kCellId.
    registerRectangleMediumCardCellNib();
    if (tableView) {
        tableView->setContentInset({10, 0, 10, 0});
        tableView->setDataSource(this);
        tableView->setDelegate(this);
        tableView->setTableFooterView(spinner);
        tableView->registerNib(platform::UINib(kCellId), kCellId);
        tableView->reloadData();
    }
}

void PersonalCardListScreen::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    auto* root = view().get();
    if (root == nullptr || !tableView) {
        return;
    }
    const auto insets = root->safeAreaInsets();
    const auto size = root->bounds().size;
    // Repeats the builder's layout, now from the real view size and the safe area. With a top
    // inset of 88 and a sort field the table starts at 148; in a view 812 high with a bottom inset
    // of 34 it gets 630.
    CGFloat top = insets.top;
    if (auto* sort = sortBy.get()) {
        sort->setFrame({size.width - 160 - 16, top + kSortMargin, 160, kCardListSortHeight});
        if (auto* header = titleHeader.get()) {
            header->setFrame({16, top + kSortMargin, size.width - 160 - 48, kCardListSortHeight});
        }
        top += kCardListSortHeight + 2 * kSortMargin;
    }
    // The height is held at 0 or more, for a view smaller than its insets and sort field.
    tableView->setFrame({0, top, size.width, std::max(CGFloat{0}, size.height - top - insets.bottom)});
    // Only a placeholder already on screen is laid out again; a layout pass never brings it up for
    // the first time.
    if (emptyDataSet->superview() != nullptr) {
        emptyDataSet->reload(*tableView, tableView->numberOfRows(0));
    }
}

// Points left below the visible part: content 1500 high in a table of 600, scrolled to 700, leaves
// 200. The result is negative when the content is shorter than the table, as -200 for content of
// 400 at offset 0.
double PersonalCardListScreen::remainingScroll() const {
    if (!tableView) {
        return 0;
    }
    return tableView->contentSize().height - tableView->frame().size.height - tableView->contentOffset().y;
}

void PersonalCardListScreen::showEmptyDataSet() {
    // From the first call on, reloadList keeps the placeholder in step with the rows. Until then
    // an empty table shows none, so it does not appear while the first page is loading.
    placeholderWired_ = true;
    if (tableView) {
        emptyDataSet->reload(*tableView, tableView->numberOfRows(0));
    }
}

void PersonalCardListScreen::reloadList() {
    if (!tableView) {
        return;
    }
    // The table reloads first, so the row count given to the placeholder is the new one.
    tableView->reloadData();
    if (placeholderWired_) {
        emptyDataSet->reload(*tableView, tableView->numberOfRows(0));
    }
}

// Null if the dequeued cell is not a card, so callers have to check.
std::shared_ptr<RectangleMediumCardCell> PersonalCardListScreen::dequeueCard(platform::UITableView& table,
                                                                             platform::IndexPath indexPath) {
    return std::dynamic_pointer_cast<RectangleMediumCardCell>(table.dequeueReusableCell(kCellId, indexPath));
}

void PersonalCardListScreen::openSortMenu() {
    auto* sort = sortBy.get();
    if (sort == nullptr) {
        return;
    }
    dropDown.anchorView = sort;
    dropDown.bottomOffset = {0, sort->frame().size.height};
    // These texts also serve as keys: MyListDetailViewController and its presenter compare the
    // chosen item with "A-Z", so a changed label here needs the same change there.
    dropDown.dataSource = {"A-Z", "Latest Post"};
    dropDown.selectionAction =
        [self = platform::WeakRef<PersonalCardListScreen>(this)](std::size_t, const std::string& item) {
            if (auto* screen = self.get()) {
                if (auto* field = screen->sortBy.get()) {
                    field->setText(item);
                }
                screen->sortChosen(item);
            }
        };
    dropDown.show();
}

// Does nothing when the screen is outside a navigation controller or the new screen is null.
void PersonalCardListScreen::push(std::shared_ptr<platform::UIViewController> screen) {
    if (auto* navigation = navigationController(); navigation != nullptr && screen) {
        navigation->pushViewController(std::move(screen), true);
    }
}

std::optional<CGFloat> PersonalCardListScreen::heightForRow(platform::UITableView&, platform::IndexPath) {
    return kCardRowHeight;
}

std::optional<CGFloat> PersonalCardListScreen::heightForHeader(platform::UITableView&, int) {
    // Almost zero, to leave no visible gap above the rows; in UIKit a plain 0 can bring back the
    // default header height in grouped tables.
    return 0.01;
}

// This and the three callbacks below check for more rows when a movement starts or ends, not at
// each scroll step. One gesture can therefore ask several times, and the subclass has to turn down
// repeats.
void PersonalCardListScreen::scrollViewWillBeginDragging(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

void PersonalCardListScreen::scrollViewDidEndDragging(platform::UIScrollView&, bool) {
    loadMoreIfNeeded();
}

void PersonalCardListScreen::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

void PersonalCardListScreen::scrollViewDidEndScrollingAnimation(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

// Uses the sort field as a button: returning false keeps the keyboard away, and the menu opens
// instead. Other text fields are edited as usual.
bool PersonalCardListScreen::textFieldShouldBeginEditing(platform::UITextField& field) {
    if (&field != sortBy.get()) {
        return true;
    }
    openSortMenu();
    sortMenuOpened();
    return false;
}

void PersonalCardListScreen::showSpinner(bool running) {
    // The spinner exists only after viewDidLoad; earlier calls are ignored.
    if (!spinner) {
        return;
    }
    if (running) {
        spinner->startAnimating();
    } else {
        spinner->stopAnimating();
    }
}

} // namespace orvo
