/*
 * Shows one lineup as a table with a single row whose height follows the row's content. The
 * constructor registers a view builder, the builder hands the table to the controller, and
 * `viewDidLoad` connects the two. The first successful `cellForRow` fills the cell and keeps it in
 * `cell_`; later reloads return that same cell and only take its new height. The cell reports back
 * through `cellDidUpdate`, which queues a reload, or `cellHasNoContent`, which empties the table
 * and brings up a placeholder.
 */
#include "Classes/UI/Home/Vertical/HomeVerticalLineupViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGFloat;

namespace {

constexpr const char* kNibName = "HomeVerticalLineupViewController";
constexpr const char* kRowIdentifier = "HomeVerticalCell";
constexpr CGFloat kTitleHeight = 40;
constexpr CGFloat kShowMoreHeight = 48;
constexpr CGFloat kBottomMargin = 8;

std::vector<std::shared_ptr<platform::UIView>> makeViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto table = std::make_shared<platform::UITableView>(bounds);
    table->setBackgroundColor(palette::darkGrey);
    table->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    table->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    table->setAccessibilityIdentifier("verticalLineup.table");
    root->addSubview(table);
    // The owner arrives as a plain object, so a cast finds the screen. `tableView` is a weak
    // reference: the root view's subview list keeps the table after this function returns.
    if (auto* screen = dynamic_cast<HomeVerticalLineupViewController*>(owner)) {
        screen->tableView = table;
    }
    return {root};
}

} // namespace

HomeVerticalLineupViewController::HomeVerticalLineupViewController(Lineup lineup)
    : platform::UIViewController(kNibName), lineup_(std::move(lineup)) {
    if (!platform::UINib::exists(kNibName)) {
        platform::UINib::registerNib(kNibName, makeViews);
    }
    setHidesBottomBarWhenPushed(true);
}

void HomeVerticalLineupViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    HomeVerticalCell::registerNib();
    if (auto* table = tableView.get()) {
        // The cell's interface must be registered by name before the table is given it, and the
        // table must know it before `reloadData` asks for a row.
        table->registerNib(platform::UINib(kRowIdentifier), kRowIdentifier);
        table->setDataSource(this);
        table->setDelegate(this);
        table->reloadData();
    }
}

void HomeVerticalLineupViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    setupNavigationBar(*this, lineup_.title, false, TypeAnalytic::home);
    // A page of its own: the grey bar over the list, no pillar switcher.
    if (auto* navigation = navigationController()) {
        setSolidNavigationBar(*navigation, false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
}

void HomeVerticalLineupViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    auto* table = tableView.get();
    if (table == nullptr) {
        return;
    }
    CGFloat top = 0;
    if (auto* navigation = navigationController(); navigation && !navigation->isNavigationBarHidden()) {
        top = navigation->navigationBar().frame().maxY();
    }
    const auto bounds = view()->bounds();
    // With a bar ending at y = 91 in a view 844 high, the table starts at 91 and is 753 high. With
    // no visible bar, `top` stays 0 and the table fills the view.
    table->setFrame({0, top, bounds.width(), bounds.height() - top});
}

int HomeVerticalLineupViewController::numberOfRows(platform::UITableView&, int) {
    return empty_ ? 0 : 1;
}

std::shared_ptr<platform::UITableViewCell>
HomeVerticalLineupViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    // A kept cell goes back as it is, so a reload neither fills it again nor repeats
    // `showContent`.
    if (cell_) {
        return cell_;
    }
    cell_ = std::dynamic_pointer_cast<HomeVerticalCell>(table.dequeueReusableCell(kRowIdentifier, indexPath));
    if (!cell_) {
        // The table must get some cell even when the cast fails. `cell_` stays null, so the next
        // request tries again.
        return std::make_shared<platform::UITableViewCell>();
    }
    // These fields and both delegates are set before `showContent`, because the cell may already
    // report back while that call runs.
    cell_->homepageId = lineup_.id;
    cell_->contentType = lineup_.contentType;
    cell_->apiUrl = lineup_.apiUrl;
    cell_->delegate = this;
    cell_->delegateCell = this;
    if (auto* title = cell_->lblTitle.get()) {
        title->setText(lineup_.title);
    }
    cell_->showContent(lineup_.id);
    return cell_;
}

CGFloat HomeVerticalLineupViewController::rowHeight(const HomeVerticalCell& cell) {
    const auto* button = cell.btnShowMore.get();
    const bool offered = button != nullptr && !button->isHidden();
    // With nested rows of 500 points the row is 40 + 500 + 48 + 8 = 596 high while the button is
    // visible, and 548 once it is hidden or absent.
    return kTitleHeight + cell.heightTableView + (offered ? kShowMoreHeight : 0) + kBottomMargin;
}

std::optional<CGFloat> HomeVerticalLineupViewController::heightForRow(platform::UITableView&,
                                                                      platform::IndexPath) {
    // Before the cell exists there are no nested rows to measure, so the row is 48 high: title and
    // margin.
    return cell_ ? rowHeight(*cell_) : kTitleHeight + kBottomMargin;
}

void HomeVerticalLineupViewController::cellDidUpdate(std::int64_t) {
    // The row may report while the table is still asking for it: its new height is taken on the
    // next turn.
    platform::WeakRef<HomeVerticalLineupViewController> self(this);
    // The queued block holds only a weak reference, so it does not keep a closed screen alive and
    // does nothing if the screen or its table has gone by then.
    platform::RunLoop::main().async([self] {
        if (self && self->tableView) {
            self->tableView->reloadData();
        }
    });
}

void HomeVerticalLineupViewController::cellHasNoContent(std::int64_t) {
    // Set before `showPlaceholder`, whose reload makes the table ask `numberOfRows` again; that
    // must now answer 0.
    empty_ = true;
    showPlaceholder();
}

void HomeVerticalLineupViewController::showPlaceholder() {
    auto* table = tableView.get();
    if (table == nullptr) {
        return;
    }
    if (!emptyView_) {
        emptySource_ = std::make_shared<FixedEmptyDataSetSource>(notFoundContent(palette::darkGrey));
        emptyView_ = std::make_shared<EmptyDataSetView>();
        // The view is given a raw pointer, so `emptySource_` holds the source. It is declared
        // before `emptyView_` and therefore destroyed after it.
        emptyView_->setSource(emptySource_.get());
    }
    table->reloadData();
    emptyView_->reload(*table, 0);
}

} // namespace orvo
