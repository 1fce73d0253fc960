/*
 * Shows a lineup's cached rows in a nested table and fetches further pages on demand. showContent
 * uses the cache if it has rows and otherwise asks the presenter for page 1; answers come back
 * through the HomeView methods, which read the cache again instead of taking rows from the answer.
 * The paging state lives in Defaults, one entry per lineup, and decides whether the show-more
 * button appears. homepageId, contentType and apiUrl must be set before showContent, because the
 * requests and the stored state depend on them.
 */
#include "Classes/UI/Home/Vertical/HomeVerticalCell.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/LineupScreens.hpp"
#include "App/Routing/OpenLineupWebLink.hpp"
#include "Classes/UI/Home/Vertical/HorizontalSliderCell.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;

namespace {

// showPage compares the total with a literal 2 that doesn't follow this constant.
constexpr std::int64_t kRowsPerPage = 2;

} // namespace

// Until this has run there is no presenter: requests do nothing and the cache reads as empty.
void HomeVerticalCell::awakeFromNib(std::shared_ptr<PersistentContainerOwner> cacheOwner) {
    index = 0;
    presenter = std::make_unique<HomePresenter>(this, std::move(cacheOwner));
    if (auto* table = tableView.get()) {
        table->setDataSource(this);
        table->setDelegate(this);
        HorizontalSliderCell::registerNib();
        table->registerNib(platform::UINib("HorizontalSliderCell"), "HorizontalSliderCell");
        table->setRowHeight(HorizontalSliderCell::rowHeight);
        // The table is made as tall as all its rows together, so it has nothing to scroll itself.
        table->setScrollEnabled(false);
    }
}

void HomeVerticalCell::requestPage(std::int64_t lineup, std::int64_t pageNumber) {
    if (!presenter) {
        return;
    }
    // A custom lineup without an address sends no request and reports nothing.
    if (contentType == "custom") {
        if (apiUrl) {
            presenter->getHomepageCustom(lineup, *apiUrl, pageNumber, kRowsPerPage);
        }
        return;
    }
    presenter->getHomepageContent(lineup, pageNumber, kRowsPerPage, false);
}

void HomeVerticalCell::loadMore() {
    // The stored page wins over the member, which may still be 1 when the rows came from the
    // cache. With currentPage 1 stored, this asks for page 2. A failed request normally leaves the
    // entry as it was, so the next tap asks for page 2 again.
    if (const auto status = storedStatus()) {
        page = status->currentPage + 1;
    }
    requestPage(homepageId, page);
    const auto* title = lblTitle.get();
    AnalyticManager::shared().logClickShowMore(title ? title->text() : std::string());
}

void HomeVerticalCell::doClickShowMore() {
    loadMore();
}

void HomeVerticalCell::showContent(std::int64_t lineup) {
    if (!showCachedRows(lineup)) {
        page = 1;
        requestPage(lineup, 1);
    }
}

bool HomeVerticalCell::showCachedRows(std::int64_t lineup) {
    auto rows = (presenter ? presenter->cachedContents(lineup) : std::vector<HomePageEntity>{});
    if (rows.empty()) {
        return false;
    }
    itemHomepageContents = std::move(rows);
    // The block runs later on the main loop, when the cell may be gone, so it holds only a weak
    // reference and tests it.
    platform::WeakRef<HomeVerticalCell> self(this);
    platform::RunLoop::main().async([self] {
        if (self && self->tableView) {
            self->tableView->reloadData();
        }
    });
    // The height must be set before updateShowMoreButton, which lays the cell out at once with
    // heightTableView.
    contentHeight = measureTableHeight();
    heightTableView = contentHeight;
    updateShowMoreButton();
    return true;
}

platform::CGFloat HomeVerticalCell::measureTableHeight() {
    auto* table = tableView.get();
    if (table == nullptr) {
        return 0;
    }
    table->reloadData();
    table->layoutIfNeeded();
    // Computed from the row count and the fixed row height, not read from the table: 4 rows give 4
    // × rowHeight plus the top and bottom insets.
    return static_cast<platform::CGFloat>(itemHomepageContents.size()) * HorizontalSliderCell::rowHeight +
           table->contentInset().top + table->contentInset().bottom;
}

std::optional<PaginationStatusModel> HomeVerticalCell::storedStatus() const {
    const auto list = Defaults::get(DefaultsKeys::paginationStatusModelArray);
    if (!list) {
        return std::nullopt;
    }
    for (const auto& entry : *list) {
        if (entry.homepageId == homepageId) {
            return entry;
        }
    }
    return std::nullopt;
}

void HomeVerticalCell::updateShowMoreButton() {
    const auto status = storedStatus();
    // A lineup with no stored entry counts as having no more pages, so its button stays hidden.
    const bool canLoadMore = status && status->canLoadMore;
    bottomTableView = canLoadMore ? 0 : -48;
    if (auto* button = btnShowMore.get()) {
        button->setHidden(!canLoadMore);
    }
    // Layout is forced now so that the frames are up to date before the owner is told.
    setNeedsLayout();
    layoutIfNeeded();
    if (auto* owner = delegateCell.get()) {
        owner->cellDidUpdate(homepageId);
    }
}

void HomeVerticalCell::checkEmptyContent(std::int64_t lineup) {
    // Asks the cache, not the rows on show. Without a presenter the lineup counts as empty too,
    // and the owner is told.
    if (!(presenter ? presenter->cachedContents(lineup) : std::vector<HomePageEntity>{}).empty()) {
        return;
    }
    if (auto* owner = delegateCell.get()) {
        owner->cellHasNoContent(lineup);
    }
}

// Reads the whole list, replaces or appends this lineup's entry and writes the list back. Stopping
// at the first match is enough because an entry is appended only if none matches.
void HomeVerticalCell::savePaginationStatus(std::int64_t lineup, std::int64_t currentPage, bool canLoadMore) {
    auto list = Defaults::get(DefaultsKeys::paginationStatusModelArray)
                    .value_or(std::vector<PaginationStatusModel>{});
    const PaginationStatusModel entry{lineup, currentPage, canLoadMore};
    bool replaced = false;
    for (auto& stored : list) {
        if (stored.homepageId == lineup) {
            stored = entry;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        list.push_back(entry);
    }
    Defaults::set(DefaultsKeys::paginationStatusModelArray, list);
}

void HomeVerticalCell::showPage(std::int64_t lineup, const HomePageContentModel& model) {
    // An answer shows what the cache now holds; one with no rows is not asked for again (asking
    // again at once for an empty lineup never ended).
    showCachedRows(lineup);
    // Runs after the cache was read again, so the row count used below includes the new page. With
    // a total of 5, 2 or 4 rows on show leave more to load and 5 don't; a total of 2 or less, or a
    // missing one, ends paging.
    checkEmptyContent(lineup);
    const auto total = model.meta && model.meta->pagination ? model.meta->pagination->total : std::nullopt;
    const bool canLoadMore =
        total && *total > 2 && static_cast<std::int64_t>(itemHomepageContents.size()) < *total;
    // Must come before updateShowMoreButton, which reads the stored entry again to show or hide
    // the button.
    savePaginationStatus(lineup, page, canLoadMore);
    updateShowMoreButton();
}

void HomeVerticalCell::showHomepageContent(const HomePageContentModel& model) {
    // The answer's rows name their lineup; an answer without rows is the one this cell asked for.
    const std::int64_t lineup =
        model.data && !model.data->empty() ? model.data->front().homepageId.value_or(homepageId) : homepageId;
    showPage(lineup, model);
}

void HomeVerticalCell::showHomepageCustom(std::int64_t lineup, const HomePageContentModel& model) {
    showPage(lineup, model);
}

void HomeVerticalCell::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void HomeVerticalCell::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

void HomeVerticalCell::showFailure(const std::string& message) {
    checkEmptyContent(homepageId);
    // A "not found" message is taken as the end of the lineup: the entry is saved without further
    // pages, which hides the button, and no toast appears. The match is case-sensitive. After
    // other failures the entry stays as it was, so a visible button remains for another try.
    if (message.find("not found") != std::string::npos) {
        savePaginationStatus(homepageId, page, false);
    } else if (auto* screen = delegate.get()) {
        showToast(*screen, message);
    }
    updateShowMoreButton();
}

int HomeVerticalCell::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(itemHomepageContents.size());
}

std::shared_ptr<platform::UITableViewCell> HomeVerticalCell::cellForRow(platform::UITableView& table,
                                                                        platform::IndexPath indexPath) {
    auto row = std::dynamic_pointer_cast<HorizontalSliderCell>(
        table.dequeueReusableCell("HorizontalSliderCell", indexPath));
    const auto position = static_cast<std::size_t>(indexPath.row());
    // The rows may have changed since the table asked for its count, so the position is checked
    // before use.
    if (!row || position >= itemHomepageContents.size()) {
        return row;
    }
    const auto& item = itemHomepageContents[position];
    row->index = indexPath.row();
    if (auto* picture = row->ivContent.get()) {
        kits::imagecache::setImage(*picture, item.landscapeImage().value_or("-"),
                                   platform::UIImage::named("placeholder_landscape"));
        picture->layer()->setCornerRadius(8);
        picture->setClipsToBounds(true);
    }
    row->setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    if (auto* live = row->liveLabel.get()) {
        // Rows are reused, so both cases set a value; otherwise a former live row would keep its
        // label. The same goes for the texts below, which are cleared rather than skipped.
        live->setAlpha(item.contentType() == "live" ? 1 : 0);
    }
    const bool program = item.contentType() == "program";
    if (auto* title = row->lblTitle.get()) {
        title->setText(program ? std::string() : item.contentTitle().value_or(""));
    }
    if (auto* description = row->lblDescription.get()) {
        description->setText(std::string());
    }
    return row;
}

void HomeVerticalCell::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    const auto position = static_cast<std::size_t>(indexPath.row());
    if (position >= itemHomepageContents.size()) {
        return;
    }
    const auto& item = itemHomepageContents[position];
    auto* screen = delegate.get();
    const auto type = item.contentType();
    // Does nothing without a screen or a navigation controller, though the next screen has already
    // been built by then.
    auto push = [screen](std::shared_ptr<platform::UIViewController> next) {
        if (screen != nullptr && screen->navigationController() != nullptr) {
            screen->navigationController()->pushViewController(std::move(next), true);
        }
    };
    if (type == "live") {
        push(makeLiveEventScreen(item.contentId()));
    } else if (type == "special") {
        if (screen != nullptr) {
            // The row's own web-page callbacks do nothing, so the page gets no delegate.
            openLineupWebLink(item.link().value_or(""), item.mandatoryLogin() == 1,
                              item.displayType().value_or(""), nullptr, *screen);
        }
    } else {
        // Takes every other type, including a missing one.
        push(makeProgramDetailScreen(item.contentId()));
    }
    // Logged for each valid tap, even if no screen could be opened.
    AnalyticManager::shared().logSelectContent(std::to_string(item.contentId()), type.value_or(""),
                                               item.contentTitle().value_or(""), item.genre().value_or(""));
}

void HomeVerticalCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto width = contentView()->bounds().size.width;
    if (auto* table = tableView.get()) {
        table->setFrame(CGRect{0, 40, width, heightTableView});
    }
    if (auto* button = btnShowMore.get()) {
        // The button starts 6 points under the table. With a table height of 200 the table spans
        // 40 to 240 and the button 246 to 282; at a width of 390 it is 360 wide.
        button->setFrame(CGRect{15, 40 + heightTableView + 6, width - 30, 36});
    }
}

void HomeVerticalCell::registerNib() {
    if (platform::UINib::exists("HomeVerticalCell")) {
        return;
    }
    // The builder makes a new cell each time it runs. The outlets are weak references, so it is
    // the content view that keeps the title, table and button alive once the builder returns.
    platform::UINib::registerNib("HomeVerticalCell", [](platform::Object*) {
        auto cell = std::make_shared<HomeVerticalCell>();
        cell->setFrame(CGRect{0, 0, 390, 300});
        auto content = cell->contentView();
        // The content view keeps the size the cell was made with until its first layout: the
        // rows below are laid out against the file's width.
        content->setFrame(cell->bounds());
        content->setBackgroundColor(palette::darkGrey);
        auto title = std::make_shared<platform::UILabel>(CGRect{16, 8, 358, 28});
        title->setFont(platform::UIFont::boldSystemFont(17));
        title->setTextColor(platform::UIColor::white());
        // Only the title stretches by its mask; layoutSubviews sets the frames of the table and
        // the button.
        title->setAutoresizingMask(platform::flexibleWidth);
        content->addSubview(title);
        auto table = std::make_shared<platform::UITableView>(CGRect{0, 40, 390, 0});
        table->setBackgroundColor(palette::darkGrey);
        table->setAccessibilityIdentifier("verticalTable.rows");
        content->addSubview(table);
        auto button = std::make_shared<CustomButton>(CGRect{15, 46, 360, 36});
        button->setTitle("Show More");
        button->setTitleColor(platform::UIColor::white());
        button->configureBorder(platform::UIColor::white(), 1, 5);
        // Hidden until updateShowMoreButton finds an entry that allows more pages.
        button->setHidden(true);
        content->addSubview(button);
        cell->lblTitle = title;
        cell->tableView = table;
        cell->btnShowMore = button;
        button->addTarget(cell.get(), &HomeVerticalCell::doClickShowMore, platform::touchUpInside);
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
