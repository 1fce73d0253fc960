/*
 * Shows one category's rows in a table and answers taps on them. The presenter owns the rows; the
 * table's callbacks and the row actions read them through rows() and check an index against the
 * current count before using it. Scrolling leads through loadMoreIfNeeded to the presenter, whose
 * answer comes back as drawRows, showFailure or didReachLastPage, each of which stops the spinner.
 * Screens are pushed on the delegate's navigation stack, not on the page's own. The view must have
 * loaded before a request starts, since the spinner is made in viewDidLoad.
 */
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveTabViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveCell.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveRowBuilder.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Extension/ColorController.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace orvo {

using platform::UIColor;

namespace {

constexpr const char* kBackgroundHex = "3B3B3B";
constexpr double kEstimatedRowHeight = 200;

// Only these types open the player; openItem passes a missing type as an empty string, which is
// not a video.
bool isVideoType(const std::string& type) {
    return type == "episode" || type == "extra" || type == "clip" || type == "catchup";
}

std::string idText(const std::optional<std::int64_t>& id) {
    return std::to_string(id.value_or(0));
}

} // namespace

ExclusiveTabViewController::ExclusiveTabViewController(std::string type, std::string tabName)
    : tabName_(std::move(tabName)) {
    // The presenter gets its type before the view loads, because viewDidLoad asks for the first
    // page at once.
    presenter = std::make_unique<ExclusiveItemViewPresenter>(this);
    presenter->open(std::move(type));
}

void ExclusiveTabViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto table = std::make_shared<platform::UITableView>(view()->bounds());
    table->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    table->setBackgroundColor(ColorController::hexStringToUIColor(kBackgroundHex));
    table->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    table->setAccessibilityIdentifier("exclusive.list");
    table->registerClass<ExclusiveCell>(tableCellName_);
    table->setRowHeight(platform::UITableView::automaticDimension);
    table->setEstimatedRowHeight(kEstimatedRowHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    view()->addSubview(table);
    // The view keeps the table alive as its subview; tableView_ is only a weak reference, so the
    // methods here check it for null.
    tableView_ = table.get();

    spinner_ =
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::white);
    spinner_->setFrame(platform::CGRect{0, 0, view()->bounds().size.width, 44});
    spinner_->setColor(UIColor::red());
    table->setTableFooterView(spinner_);
    // Comes last: it calls startLoading straight away, which uses the spinner without a null
    // check.
    presenter->loadFirstPage();
}

void ExclusiveTabViewController::viewDidLayoutSubviews() {
    if (auto* table = tableView_.get()) {
        // The list ends above the tab bar.
        auto frame = view()->bounds();
        // An 800 point view with a bottom inset of 83 gives a list of 717; an inset larger than
        // the view gives 0, not a negative height.
        frame.size.height = std::max(0.0, frame.size.height - view()->safeAreaInsets().bottom);
        table->setFrame(frame);
    }
}

platform::UIStatusBarStyle ExclusiveTabViewController::preferredStatusBarStyle() const {
    return platform::UIStatusBarStyle::lightContent;
}

void ExclusiveTabViewController::reloadTable() {
    auto* table = tableView_.get();
    if (table == nullptr) {
        return;
    }
    table->reloadData();
    emptyDataSet_->reload(*table, static_cast<int>(rows().size()));
}

// Paging.

void ExclusiveTabViewController::startLoading() {
    spinner_->startAnimating();
}

void ExclusiveTabViewController::showFailure(const std::string&) {
    spinner_->stopAnimating();
    // The source is set only here, and before the reload, so that the reload already finds it.
    // Rows from earlier pages stay in the list.
    emptyDataSet_->setSource(this);
    reloadTable();
}

void ExclusiveTabViewController::didReachLastPage() {
    spinner_->stopAnimating();
}

void ExclusiveTabViewController::drawRows(const std::vector<ExclusiveDataModel>&) {
    // finishLoading comes before the rows are made and does nothing on this page, so the spinner
    // has to stop here.
    spinner_->stopAnimating();
    reloadTable();
}

void ExclusiveTabViewController::loadMoreIfNeeded() {
    auto* table = tableView_.get();
    if (!presenter->state().wantsMore() || table == nullptr) {
        return;
    }
    // With content 2000 high, a frame of 700 and an offset of 1295, 5 points remain and a page is
    // asked for; at an offset of 1280 it is 20 and nothing happens. A list shorter than its frame
    // gives a negative number, which also counts as the end.
    const double remaining =
        table->contentSize().height - table->frame().size.height - table->contentOffset().y;
    if (remaining >= kLoadMoreDistance) {
        return;
    }
    presenter->scrolledToEnd();
}

// Four scroll events share one check, since a drag can end with or without deceleration. The first
// to ask sets the loading state, so the others do nothing until that page is settled. After a
// failure, the next of these events near the end asks again.
void ExclusiveTabViewController::scrollViewWillBeginDragging(platform::UIScrollView&) {
    loadMoreIfNeeded();
}
void ExclusiveTabViewController::scrollViewDidEndDragging(platform::UIScrollView&, bool) {
    loadMoreIfNeeded();
}
void ExclusiveTabViewController::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    loadMoreIfNeeded();
}
void ExclusiveTabViewController::scrollViewDidEndScrollingAnimation(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

// The table.

int ExclusiveTabViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(rows().size());
}

std::shared_ptr<platform::UITableViewCell>
ExclusiveTabViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(tableCellName_, indexPath);
    auto* row = dynamic_cast<ExclusiveCell*>(cell.get());
    const auto index = static_cast<std::size_t>(indexPath.row());
    if (row == nullptr || index >= rows().size()) {
        return cell;
    }
    const ExclusiveDataModel& data = rows()[index];
    row->delegate = this;
    row->tabName = tabName_;
    if (auto* icon = row->ivProgram.get()) {
        kits::imagecache::setImage(*icon, data.icon, platform::UIImage::named("placeholder.png"));
    }
    if (auto* title = row->titleProgram.get()) {
        title->setText(data.programTitle.value_or(""));
    }
    if (auto* desc = row->descProgram.get()) {
        desc->setText(data.desc.value_or(""));
    }
    row->setData(indexPath.row(), data);
    // Set both ways, as a reused cell may come from a row of the other kind; a row without a type
    // is not hidden either.
    if (auto* play = row->playBgView.get()) {
        play->setHidden(data.type == "photo");
    }
    row->contentView()->setBackgroundColor(ColorController::hexStringToUIColor(kBackgroundHex));
    if (auto* share = row->shareButton.get()) {
        // The tag carries the row index to shareActionWithSender. The old target is removed first,
        // as a reused cell may still have it from an earlier row.
        share->setTag(indexPath.row());
        share->removeTarget(this);
        share->addTarget(this, &ExclusiveTabViewController::shareActionWithSender, platform::touchUpInside);
    }
    return cell;
}

std::optional<platform::CGFloat> ExclusiveTabViewController::heightForRow(platform::UITableView&,
                                                                          platform::IndexPath indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.row());
    if (index >= rows().size()) {
        return std::nullopt;
    }
    return ExclusiveCell::rowHeight(rows()[index]);
}

void ExclusiveTabViewController::willDisplayCell(platform::UITableView&, platform::UITableViewCell& cell,
                                                 platform::IndexPath) {
    if (auto* row = dynamic_cast<ExclusiveCell*>(&cell)) {
        // A reused cell could otherwise appear with the slides and scroll position of the row it
        // showed before.
        if (auto* slides = row->collectionView.get()) {
            slides->reloadData();
            slides->setContentOffset({0, 0});
        }
    }
}

void ExclusiveTabViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    openItem(static_cast<std::size_t>(indexPath.row()));
}

// Null when no screen was set, when it is gone or when it is not in a navigation stack.
platform::UINavigationController* ExclusiveTabViewController::delegateNavigation() const {
    auto* screen = delegate_.get();
    return screen != nullptr ? screen->navigationController() : nullptr;
}

void ExclusiveTabViewController::openItem(std::size_t index) {
    if (index >= rows().size()) {
        return;
    }
    const ExclusiveDataModel& row = rows()[index];
    const std::string type = row.type.value_or("");
    auto& analytics = AnalyticManager::shared();
    // A "clip" row pushes the player and logs a play and a click; a "photo" row logs only the
    // click. The play is logged even if there is no stack to push on.
    if (isVideoType(type)) {
        if (auto* navigation = delegateNavigation()) {
            PlayerDetailInput input;
            input.id = row.id.value_or(0);
            input.titleString = row.title.value_or("");
            input.contentType = type;
            input.programID = row.programId.value_or(0);
            input.typeAnalytic = TypeAnalytic::exclusive;
            input.assetData = row;
            auto detail = ModuleBuilder::createPlayerDetailModule(std::move(input));
            detail->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
            navigation->pushViewController(std::move(detail), true);
        }
        analytics.logExclusiveContentPlay(type, idText(row.id), eventValue(row.title),
                                          eventValue(row.programTitle), "N/A", "", "", "1", "1");
    }
    analytics.logExclusiveContentClicked(eventValue(row.type), idText(row.id), row.title.value_or(""),
                                         eventValue(row.programTitle), "N/A", "N/A", "N/A");
}

void ExclusiveTabViewController::didTapProgramImage(ExclusiveCell& cell) {
    auto* table = tableView_.get();
    // The index is looked up from the cell at the moment of the tap; if the table has none for it,
    // the tap is dropped.
    const auto indexPath = table != nullptr ? table->indexPathForCell(&cell) : std::nullopt;
    if (!indexPath || static_cast<std::size_t>(indexPath->row()) >= rows().size()) {
        return;
    }
    const ExclusiveDataModel& row = rows()[static_cast<std::size_t>(indexPath->row())];
    if (!row.programId) {
        return;
    }
    if (auto* navigation = delegateNavigation()) {
        navigation->pushViewController(
            ModuleBuilder::createProgramDetailModule(*row.programId, TypeAnalytic::exclusive), true);
    }
    AnalyticManager::shared().logExclusiveProfileProgramClicked(idText(row.programId),
                                                                eventValue(row.programTitle), tabName_);
}

void ExclusiveTabViewController::shareActionWithSender(platform::UIButton* sender) {
    if (sender == nullptr || sender->tag() < 0 || static_cast<std::size_t>(sender->tag()) >= rows().size()) {
        return;
    }
    const ExclusiveDataModel& row = rows()[static_cast<std::size_t>(sender->tag())];
    // The row builder stores a missing link as an empty string, so both tests are needed. Without
    // a link no sheet opens, but the tap is still logged.
    if (row.shareLink && !row.shareLink->empty()) {
        present(
            std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{*row.shareLink}),
            true);
    }
    AnalyticManager::shared().logExclusiveShareClicked(idText(row.programId), eventValue(row.programTitle),
                                                       row.title.value_or(""), eventValue(row.type),
                                                       idText(row.id), tabName_, "N/A", "N/A", "N/A");
}

// The placeholder.

EmptyDataSetContent ExclusiveTabViewController::emptyDataSetContent() {
    return notFoundContent(ColorController::hexStringToUIColor(kBackgroundHex));
}

} // namespace orvo
