/*
 * Lists photo cards or search results in a table and supplies the rows' content and heights.
 * instantiate fills the models, viewDidLoad builds the table and registers its cell class, and the
 * layout pass sizes the table and loads the rows. For a row, heightForRow and cellForRow read the
 * same model entry, and willDisplayCell rewinds the card's pager. The mode is worked out from
 * detailPhoto at the time of the call rather than stored, so changing that list also changes the
 * source of the rows.
 */
#include "Classes/UI/Exclusive/Photo/PhotoDetailViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/Exclusive/Photo/PhotoCell.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

using platform::UIColor;

namespace {

constexpr const char* kPhotoCardBackgroundHex = "3B3B3B";

} // namespace

PhotoDetailViewController::PhotoDetailViewController() = default;

// After this call detailPhoto holds a value even when the vector passed in is empty, which is why
// the mode test checks for emptiness as well as presence.
std::shared_ptr<PhotoDetailViewController>
PhotoDetailViewController::instantiate(std::vector<DataPhoto> detailPhoto,
                                       std::optional<PhotoModel> dataPhoto,
                                       std::vector<HeadlineModel> dataList) {
    auto screen = std::make_shared<PhotoDetailViewController>();
    screen->detailPhoto = std::move(detailPhoto);
    screen->dataPhoto = std::move(dataPhoto);
    screen->dataList = std::move(dataList);
    return screen;
}

void PhotoDetailViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto table = std::make_shared<platform::UITableView>(view()->bounds());
    table->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    table->setBackgroundColor(UIColor::darkGray());
    table->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    table->setTableFooterView(std::make_shared<platform::UIView>());
    table->setAccessibilityIdentifier("photoDetail.list");
    // cellForRow dequeues by this same member, so tableCellName must not change once the view has
    // loaded.
    table->registerClass<PhotoCell>(tableCellName);
    table->setDataSource(this);
    table->setDelegate(this);
    view()->addSubview(table);
    tableView = table.get();
    // reloadTable uses this object without a null check; it is created here together with the
    // table, before a layout pass can reach it.
    emptyDataSet = std::make_shared<EmptyDataSetView>();
    emptyDataSet->setSource(this);
}

// Rows are loaded from here, not from viewDidLoad, so the table has its real size when it asks for
// cells. A later layout pass reloads them for the new size.
void PhotoDetailViewController::viewDidLayoutSubviews() {
    if (auto* table = tableView.get()) {
        // The cards start below the navigation bar.
        auto frame = view()->bounds();
        // With a view 844 high and insets of 91 and 83, the table starts at 91 and is 844 - 91 -
        // 83 = 670 high. The lower bound of 0 covers a view smaller than its insets.
        const double top = view()->safeAreaInsets().top;
        frame.origin.y += top;
        // and end above the tab bar.
        frame.size.height = std::max(0.0, frame.size.height - top - view()->safeAreaInsets().bottom);
        table->setFrame(frame);
        reloadTable();
    }
}

void PhotoDetailViewController::reloadTable() {
    if (auto* table = tableView.get()) {
        table->reloadData();
        // The empty view gets its count from the same method the table uses, so the two agree on
        // whether there are rows.
        emptyDataSet->reload(*table, numberOfRows(*table, 0));
    }
}

void PhotoDetailViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(palette::darkGrey);
        backdrop->setHidden(false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    setupNavigationBar(*this, "Photo Detail", false, TypeAnalytic::other);
}

// Hides the navigation bar again without animation, undoing the setup from viewWillAppear for the
// next screen.
void PhotoDetailViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
}

platform::UIStatusBarStyle PhotoDetailViewController::preferredStatusBarStyle() const {
    return platform::UIStatusBarStyle::lightContent;
}

void PhotoDetailViewController::shareActionWithSender(platform::UIButton*) {}

int PhotoDetailViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(isCardMode() ? detailPhoto->size() : dataList.size());
}

// Fills a possibly reused cell from one model entry. The order matters: the width and photoModel
// go in before the photos, since the card builds its photo addresses from them.
std::shared_ptr<platform::UITableViewCell>
PhotoDetailViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(tableCellName, indexPath);
    auto* card = dynamic_cast<PhotoCell*>(cell.get());
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (card == nullptr) {
        return cell;
    }
    card->widhtScreen = widhtScreen;
    const auto placeholder = platform::UIImage::named("placeholder.png");
    if (isCardMode() && row < detailPhoto->size()) {
        const DataPhoto& data = (*detailPhoto)[row];
        // The programme icon follows the same pattern as the photos: "img/", 390 and "/icon.png"
        // give "img/390/icon.png". A missing image path counts as empty text here.
        const std::string base = dataPhoto && dataPhoto->meta.imagePath ? *dataPhoto->meta.imagePath : "";
        if (auto* icon = card->ivProgram.get()) {
            kits::imagecache::setImage(*icon,
                                       base + std::to_string(static_cast<std::int64_t>(widhtScreen)) +
                                           data.programIconImage.value_or(""),
                                       placeholder);
        }
        if (auto* title = card->titleProgram.get()) {
            // A missing title is written as empty text, so a reused cell does not keep the
            // previous programme's name.
            title->setText(data.programTitle.value_or(""));
        }
        if (auto* desc = card->descProgram.get()) {
            desc->setText(data.summary.value_or(""));
        }
        // setPhotoCard leaves photoModel alone, so the answer with the image path is handed over
        // separately.
        card->photoModel = dataPhoto;
        card->setPhotoCard(data);
    } else if (row < dataList.size()) {
        const HeadlineModel& result = dataList[row];
        if (auto* icon = card->ivProgram.get()) {
            // A search result's icon address is used as it stands, with no base or width added.
            kits::imagecache::setImage(*icon, result.iconImage, placeholder);
        }
        if (auto* title = card->titleProgram.get()) {
            title->setText(result.programTitle.value_or(""));
        }
        if (auto* desc = card->descProgram.get()) {
            desc->setText(result.desc.value_or(""));
        }
        card->setSearchPhoto(result);
    }
    card->contentView()->setBackgroundColor(ColorController::hexStringToUIColor(kPhotoCardBackgroundHex));
    if (auto* share = card->shareButton.get()) {
        // The tag carries the row, so a handler can tell which card its button belongs to.
        share->setTag(indexPath.row());
        // Dropping this screen as a target first keeps a reused button from gathering a
        // registration per use.
        share->removeTarget(this);
        share->addTarget(this, &PhotoDetailViewController::shareActionWithSender, platform::touchUpInside);
    }
    // The setters only mark the card for layout; this applies it now, so the pager has its frame
    // before willDisplayCell reloads it.
    card->layoutIfNeeded();
    return cell;
}

// Works from the model alone, since the table may ask for a height before the cell exists. The
// photo count must match the card's slideCount, or the space reserved for the dots differs from
// what the card lays out. A row outside both lists gets no height of its own.
std::optional<platform::CGFloat> PhotoDetailViewController::heightForRow(platform::UITableView&,
                                                                         platform::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (isCardMode() && row < detailPhoto->size()) {
        const DataPhoto& data = (*detailPhoto)[row];
        return PhotoCell::rowHeight(data.maxHeight, data.photos ? data.photos->size() : 0);
    }
    if (row < dataList.size()) {
        const HeadlineModel& result = dataList[row];
        return PhotoCell::rowHeight(result.maxHeight, result.listImage ? result.listImage->size() : 0);
    }
    return std::nullopt;
}

// A reused pager may still show the previous card's photos and offset. Reloading swaps the photos,
// and the zero offset matches the first page that resetSlides has set on the dots and badge.
void PhotoDetailViewController::willDisplayCell(platform::UITableView&, platform::UITableViewCell& cell,
                                                platform::IndexPath) {
    if (auto* card = dynamic_cast<PhotoCell*>(&cell)) {
        if (auto* pager = card->collectionView.get()) {
            pager->reloadData();
            pager->setContentOffset({0, 0});
        }
    }
}

EmptyDataSetContent PhotoDetailViewController::emptyDataSetContent() {
    return notFoundContent(ColorController::hexStringToUIColor(kPhotoCardBackgroundHex));
}

} // namespace orvo
