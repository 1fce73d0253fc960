/*
 * Lists sample screens in a table and opens the one tapped. The row list is built once and shared:
 * the table's callbacks for the count, the cells and the taps all index into it, so a row number
 * means the same entry in each.
 */
#include "Gallery.hpp"

#include "AlertSampleViewController.hpp"
#include "KitGallery.hpp"
#include "WebPageGallery.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo::sim {

using namespace platform;

// The gallery's rows. Components add a row here: a title and a function making their screen.
const std::vector<GalleryEntry>& galleryEntries() {
    // The lambda runs on the first call only, and later calls return the same vector. Row order is
    // the alert, then the kit rows, then the web pages.
    static const std::vector<GalleryEntry> entries = [] {
        std::vector<GalleryEntry> rows = {
            {"Alert", [] { return std::make_shared<AlertSampleViewController>(); }},
        };
        for (GalleryEntry& row : kitGalleryEntries())
            rows.push_back(std::move(row));
        for (GalleryEntry& row : webPageGalleryEntries())
            rows.push_back(std::move(row));
        return rows;
    }();
    return entries;
}

GalleryViewController::GalleryViewController() {
    setTitle("Gallery");
}

void GalleryViewController::viewDidLoad() {
    view()->setBackgroundColor(UIColor::white());
    tableView_ = std::make_shared<UITableView>(view()->bounds());
    tableView_->setAccessibilityIdentifier("gallery");
    // The identifier must match the one cellForRow dequeues with.
    tableView_->registerClass<UITableViewCell>("row");
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    view()->addSubview(tableView_);
}

void GalleryViewController::viewDidLayoutSubviews() {
    // The frame is set at layout because the bounds and insets can change after loading. A view
    // 800 high with insets of 50 above and 30 below gives a table 720 high, starting at 50.
    CGRect b = view()->bounds();
    tableView_->setFrame(b.inset(view()->safeAreaInsets()));
}

int GalleryViewController::numberOfRows(UITableView&, int) {
    return static_cast<int>(galleryEntries().size());
}

std::shared_ptr<UITableViewCell> GalleryViewController::cellForRow(UITableView& tableView,
                                                                   IndexPath indexPath) {
    // A dequeued cell may have served another row, so the title is set on every call.
    auto cell = tableView.dequeueReusableCell("row", indexPath);
    cell->textLabel()->setText(galleryEntries()[static_cast<std::size_t>(indexPath.row())].title);
    cell->setAccessoryType(UITableViewCellAccessoryType::disclosureIndicator);
    return cell;
}

void GalleryViewController::didSelectRow(UITableView& tableView, IndexPath indexPath) {
    tableView.deselectRow(indexPath, true);
    // The screen is made at the tap, not with the row; outside a navigation controller the tap
    // only clears the selection.
    if (UINavigationController* nav = navigationController())
        nav->pushViewController(galleryEntries()[static_cast<std::size_t>(indexPath.row())].makeScreen(),
                                true);
}

} // namespace orvo::sim
