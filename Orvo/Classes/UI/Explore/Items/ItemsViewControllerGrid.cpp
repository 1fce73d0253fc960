// What the item grid draws (cells, header, footer, layout), its sort menu and what a tap opens.
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/SliderCollectionCell.hpp"
#include "Classes/UI/Exclusive/Photo/PhotoDetailViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "Classes/UI/Explore/Items/RectangleMediumCardCollectionCell.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"

#include <string>

namespace orvo {

using platform::CGSize;
using platform::IndexPath;
using platform::UIColor;
using platform::UIEdgeInsets;

namespace {

// The modes drawn as wide cards with texts instead of posters. An unset mode compares unequal to
// each of them and so counts as a poster mode.
bool isCardMode(std::optional<ItemViewMoreType> mode) {
    return mode == ItemViewMoreType::EXPLORE_EXTRAS || mode == ItemViewMoreType::EXPLORE_CLIP ||
           mode == ItemViewMoreType::EXPLORE_EPISODE;
}

// Fills a poster cell from one item. Cells are reused, so both outcomes of each choice are written
// (hidden or shown, text or empty); setting only the positive case would leave marks from the row
// drawn before.
void fillPoster(SliderCollectionCell& cell, const HeadlineModel& item, bool searchPhoto) {
    if (auto* picture = cell.ivContent.get()) {
        kits::imagecache::setImage(*picture, item.image, platform::UIImage::named("placeholder_portrait"));
        picture->layer()->setCornerRadius(5);
        picture->setClipsToBounds(true);
    }
    if (auto* live = cell.lblLive.get()) {
        live->setHidden(true);
    }
    if (auto* fresh = cell.lblNew.get()) {
        // A missing label and an empty one end the same way: empty text in a hidden view.
        const std::string label = item.label.value_or("");
        fresh->setText(label);
        fresh->setHidden(label.empty());
    }
    if (auto* gallery = cell.ivGallery.get()) {
        // The gallery mark needs a photo search and at least two pictures: a list of one, or no
        // list, keeps it hidden.
        gallery->setHidden(!(searchPhoto && item.listImage && item.listImage->size() > 1));
    }
}

// Fills the same cell class as fillPoster, but from a gallery of the programme's photo answer. The
// address is made from the answer's image path and the gallery's first picture.
void fillGallery(SliderCollectionCell& cell, const PhotoModel& model, const DataPhoto& gallery) {
    // Stays unset when the gallery has no list or an empty one, since front() on an empty vector
    // is undefined.
    std::optional<std::string> first;
    if (gallery.photos && !gallery.photos->empty()) {
        first = gallery.photos->front().image;
    }
    if (auto* live = cell.lblLive.get()) {
        live->setHidden(true);
    }
    if (auto* picture = cell.ivContent.get()) {
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        kits::imagecache::setImage(*picture, itemsmapping::pictureAddress(model.meta.imagePath, "400", first),
                                   platform::UIImage::named("placeholder_square"));
        picture->layer()->setCornerRadius(5);
        picture->setClipsToBounds(true);
    }
    // The new label and the gallery mark are hidden outright, because fillPoster can have shown
    // them on a cell of this class.
    if (auto* fresh = cell.lblNew.get()) {
        fresh->setHidden(true);
    }
    if (auto* badge = cell.ivGallery.get()) {
        badge->setHidden(true);
    }
}

// Used both to draw a card and to measure one in sizeForItem. Keep the two on this one function: a
// text set in only one place would make the measured height differ from the drawn one. The
// description is filled for episodes alone; elsewhere it is emptied, which gives it no height in
// the card's layout.
void fillCardTexts(RectangleMediumCardCollectionCell& card, const HeadlineModel& item,
                   std::optional<ItemViewMoreType> mode) {
    if (auto* title = card.titleLabel.get()) {
        title->setText(item.title.value_or(""));
    }
    if (auto* desc = card.descLabel.get()) {
        desc->setText(mode == ItemViewMoreType::EXPLORE_EPISODE ? item.desc.value_or("") : "");
    }
}

// The programme's last photo answer (an empty one before it has come).
const PhotoModel& galleryModel(const ItemsState& state) {
    // A static empty model gives the returned reference something to refer to before the answer
    // has come; a local one would be gone on return.
    static const PhotoModel none;
    const PhotoModel* model = state.photos.value();
    return model ? *model : none;
}

} // namespace

// The title is worked out by the presenter's state, so the header drawn by the grid and the one
// updated by drawHeader show the same text.
std::string ItemsViewController::headerTitle() const {
    return presenter_->state().headerTitle();
}

void ItemsViewController::drawItems() {
    if (auto* grid = outlets_.grid.get()) {
        grid->reloadData();
    }
}

void ItemsViewController::drawHeader() {
    if (auto* header = shownHeader()) {
        header->stopLoading();
        if (auto* title = header->titleLabel.get()) {
            title->setText(headerTitle());
        }
    }
}

// The count comes from the galleries or the items, chosen by isGalleryGrid(). cellForItem chooses
// with the same test and indexes without a range check, so the two must change together.
int ItemsViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(isGalleryGrid() ? presenter_->state().galleries.size() : items().size());
}

std::shared_ptr<platform::UICollectionViewCell>
ItemsViewController::cellForItem(platform::UICollectionView& grid, IndexPath indexPath) {
    // The row indexes whichever list numberOfItems counted; that count is its upper bound.
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (isGalleryGrid()) {
        auto cell = grid.dequeueReusableCell(cellSliderCollectionId, indexPath);
        if (auto* poster = dynamic_cast<SliderCollectionCell*>(cell.get())) {
            fillGallery(*poster, galleryModel(presenter_->state()), presenter_->state().galleries[row]);
        }
        return cell;
    }
    const HeadlineModel& item = items()[row];
    // Three kinds of cell come out of this method: a gallery poster, a text card and an item
    // poster. The gallery test comes first, so it wins over a card mode, just as it does in
    // sizeForItem.
    if (isCardMode(itemViewMoreType)) {
        auto cell = grid.dequeueReusableCell(cellRectangleId, indexPath);
        if (auto* card = dynamic_cast<RectangleMediumCardCollectionCell*>(cell.get())) {
            card->contentView()->setBackgroundColor(UIColor::white(40.0 / 255));
            if (auto* picture = card->cardImage.get()) {
                kits::imagecache::setImage(*picture, item.image,
                                           platform::UIImage::named("placeholder_image"));
            }
            fillCardTexts(*card, item, itemViewMoreType);
        }
        return cell;
    }
    auto cell = grid.dequeueReusableCell(cellSliderCollectionId, indexPath);
    if (auto* poster = dynamic_cast<SliderCollectionCell*>(cell.get())) {
        fillPoster(*poster, item, itemViewMoreType == ItemViewMoreType::EXPLORE_SEARCH_PHOTO);
        // The identifier carries the row, so the fourth poster is "items.item.3". It is written on
        // each fill because a reused cell still has its former row's.
        poster->setAccessibilityIdentifier("items.item." + std::to_string(row));
    }
    return cell;
}

std::shared_ptr<platform::UICollectionReusableView>
ItemsViewController::viewForSupplementaryElement(platform::UICollectionView& grid, const std::string& kind,
                                                 IndexPath indexPath) {
    // Footers get the loading view; every other kind is treated as a header.
    if (kind == platform::UICollectionViewFlowLayout::elementKindSectionFooter) {
        auto footer = grid.dequeueReusableSupplementaryView(kind, loadingReusableViewId, indexPath);
        if (auto* loading = dynamic_cast<LoadingCollectionReusableView*>(footer.get())) {
            if (auto* indicator = loading->loadingIndicatorView.get()) {
                // The indicator runs whenever a footer is made. Whether a footer has any room is
                // decided separately, by referenceSizeForFooter.
                indicator->startAnimating();
            }
        }
        return footer;
    }
    auto view = grid.dequeueReusableSupplementaryView(kind, itemHeaderId, indexPath);
    if (auto* header = dynamic_cast<ItemTitleHeader*>(view.get())) {
        // A header made during a reload starts out of the loading state, so a reload also ends the
        // state begun by drawSearching.
        header->stopLoading();
        if (auto* title = header->titleLabel.get()) {
            title->setText(headerTitle());
        }
    }
    return view;
}

// Gives posters and galleries the fixed itemSize and measures text cards one by one. A row beyond
// the items also gets itemSize, so the index below stays in range.
std::optional<CGSize> ItemsViewController::sizeForItem(platform::UICollectionView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (!isCardMode(itemViewMoreType) || isGalleryGrid() || row >= items().size()) {
        return itemSize;
    }
    // A card is as high as its texts need at the grid's width: measured on a card kept for it.
    if (!sizingCard_) {
        // Registration does nothing when the name is already known, so it can precede
        // instantiation here whether or not the grid has registered the card before.
        RectangleMediumCardCollectionCell::registerNib();
        auto views = platform::UINib(RectangleMediumCardCollectionCell::nibName).instantiate(nullptr);
        sizingCard_ = views.empty()
                          ? nullptr
                          : std::dynamic_pointer_cast<RectangleMediumCardCollectionCell>(views.front());
        // When no card could be made the pointer stays null: this row falls back to itemSize and
        // the next call tries again.
        if (!sizingCard_) {
            return itemSize;
        }
    }
    // The one card is shared by all rows, so its texts must be replaced before each measurement.
    // The picture is not loaded, since its height follows from the width alone.
    fillCardTexts(*sizingCard_, items()[row], itemViewMoreType);
    auto proposed = platform::UICollectionViewLayoutAttributes::forCell(indexPath);
    // The width of itemSize is what the texts are wrapped to; the proposed height is replaced by
    // the measured one.
    proposed->setFrame({{0, 0}, itemSize});
    return sizingCard_->preferredLayoutAttributesFitting(*proposed)->size;
}

// Cards run edge to edge and posters keep 8 points at the sides. The homepage mode has no bottom
// inset, while the others leave 48 points below the last row.
std::optional<UIEdgeInsets> ItemsViewController::insetForSection(platform::UICollectionView&, int) {
    if (isCardMode(itemViewMoreType)) {
        return UIEdgeInsets{0, 0, 48, 0};
    }
    if (itemViewMoreType == ItemViewMoreType::HOMEPAGE) {
        return UIEdgeInsets{8, 8, 0, 8};
    }
    return UIEdgeInsets{8, 8, 48, 8};
}

std::optional<platform::CGFloat>
ItemsViewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return itemLineSpacing;
}

// A zero size leaves the header out: when the title is hidden, when no mode is set and on the
// homepage. Otherwise it is 50 high and as wide as the grid.
std::optional<CGSize> ItemsViewController::referenceSizeForHeader(platform::UICollectionView& grid, int) {
    if (headerTitleIsHidden || !itemViewMoreType || itemViewMoreType == ItemViewMoreType::HOMEPAGE) {
        return CGSize{0, 0};
    }
    return CGSize{grid.frame().size.width, 50};
}

// Needs both a further page in the state and a mode that pages (search or homepage). Once
// morePages turns false the size is zero, which removes the loading row at the next layout query.
std::optional<CGSize> ItemsViewController::referenceSizeForFooter(platform::UICollectionView& grid, int) {
    const bool pages = isSearchMode() || itemViewMoreType == ItemViewMoreType::HOMEPAGE;
    if (presenter_->state().morePages && pages) {
        return CGSize{grid.bounds().size.width, 50};
    }
    return CGSize{0, 0};
}

void ItemsViewController::didSelectItem(platform::UICollectionView&, IndexPath indexPath) {
    openItem(static_cast<std::size_t>(indexPath.item));
}

// Takes one of two paths: photo grids open the gallery page and return, and the rest open the
// tapped item as a programme. Navigation goes through the host's navigation controller, not the
// grid's own.
void ItemsViewController::openItem(std::size_t row) {
    auto* host = delegate.get();
    if (typeCell == TypeCell::photo || category() == "exploreSearchPhoto") {
        // A gallery opens the photo gallery page with every card (or search result) of the grid.
        if (itemViewMoreType == ItemViewMoreType::EXPLORE_SEARCH_PHOTO && typeCell == TypeCell::photo &&
            row < items().size()) {
            const HeadlineModel& item = items()[row];
            AnalyticManager::shared().logSearchContentClicked(
                std::to_string(item.programId.value_or(0)), item.programTitle.value_or(""), "photo",
                std::to_string(item.id), item.title.value_or(""), item.image.value_or(""), "");
        }
        openGallery();
        return;
    }
    if (row >= items().size()) {
        return;
    }
    const HeadlineModel& item = items()[row];
    // Without a host or its navigation controller nothing is pushed, but the click below is logged
    // all the same.
    if (host != nullptr && host->navigationController() != nullptr) {
        ContentTapItem tap;
        tap.type = "program";
        tap.id = item.id;
        tap.title = item.title.value_or("");
        tap.potraitImageUrl = item.image.value_or("");
        tap.typeAnalytic = TypeAnalytic::search;
        pushNavigationWithType(*host, tap);
    }
    // A missing programme id is logged as "0" and a missing programme title as "N/A".
    AnalyticManager::shared().logSearchProgramClicked(std::to_string(item.programId.value_or(0)),
                                                      item.programTitle.value_or("N/A"), "program");
}

// Hands the gallery page one source or the other: the galleries with their photo answer, or the
// plain items. The unused list goes in empty and the unused model as null.
void ItemsViewController::openGallery() {
    auto* host = delegate.get();
    auto* navigation = host != nullptr ? host->navigationController() : nullptr;
    if (navigation == nullptr) {
        return;
    }
    const bool cards = isGalleryGrid();
    const ItemsState& state = presenter_->state();
    auto gallery = ModuleBuilder::createPhotoDetailModule(cards ? state.galleries : std::vector<DataPhoto>{},
                                                          cards ? &galleryModel(state) : nullptr,
                                                          cards ? std::vector<HeadlineModel>{} : state.items);
    // Ownership of the page moves to the navigation stack; the grid keeps no reference to it.
    navigation->pushViewController(std::move(gallery), true);
}

// The four scroll callbacks all ask for more, so the end of the list is noticed at the start of a
// drag, on release, after a fling has slowed down and after an animated scroll made by code. One
// scroll can therefore ask several times, and loadMoreIfNeeded has to cope with repeats.
void ItemsViewController::scrollViewWillBeginDragging(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

void ItemsViewController::scrollViewDidEndDragging(platform::UIScrollView&, bool) {
    loadMoreIfNeeded();
}

void ItemsViewController::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

void ItemsViewController::scrollViewDidEndScrollingAnimation(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

// Turns a tap on the sort field into a menu. Returning false keeps the field from becoming
// editable, so no keyboard appears; any other field edits as usual.
bool ItemsViewController::textFieldShouldBeginEditing(platform::UITextField& field) {
    if (&field != outlets_.sort.get()) {
        return true;
    }
    // The sort menu: its two orders under the field.
    auto menu = platform::UIAlertController::make(std::nullopt, std::nullopt,
                                                  platform::UIAlertControllerStyle::actionSheet);
    for (int index = 0; index < 2; ++index) {
        menu->addAction(platform::UIAlertAction::make(
            sortTitles[index], platform::UIAlertActionStyle::defaultStyle,
            [self = platform::WeakRef<ItemsViewController>(this), index](platform::UIAlertAction&) {
                if (auto* grid = self.get()) {
                    grid->chooseSort(index);
                }
            }));
    }
    present(menu, true);
    return false;
}

} // namespace orvo
