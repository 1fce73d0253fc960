/*
 * Fills the item grid from what its host's state holds at the moment the grid asks; no copy of the
 * items is kept here. The count and the cells both branch on `isGalleryGrid()`, so they must read
 * the same list: galleries for a programme's photos, items otherwise. The fill helpers write into
 * outlets that may be null and into cells that come back from reuse, so they set both the shown
 * and the hidden state. When the host is gone the grid counts no items, and a cell that is still
 * asked for comes back unfilled.
 */
#include "Classes/UI/Explore/Items/ItemsGridCells.hpp"

#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/SliderCollectionCell.hpp"
#include "Classes/UI/Explore/Items/ItemsGridHost.hpp"
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "Classes/UI/Explore/Items/RectangleMediumCardCollectionCell.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::IndexPath;
using platform::UIColor;

namespace {

// Fills a poster from an item. A reused cell may still show the badges of its previous item, so
// each badge is set on every fill rather than only when it is needed.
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
        const std::string label = item.label.value_or("");
        fresh->setText(label);
        // A missing label becomes an empty text, and an empty text hides the badge.
        fresh->setHidden(label.empty());
    }
    if (auto* gallery = cell.ivGallery.get()) {
        // The gallery badge needs the photo search and at least two pictures: a hit with one
        // picture gets none, a hit with two does.
        gallery->setHidden(!(searchPhoto && item.listImage && item.listImage->size() > 1));
    }
}

// Fills a poster with the cover of one gallery. The image path comes from the answer that all
// galleries share, the file name from the gallery's own first picture.
void fillGallery(SliderCollectionCell& cell, const PhotoModel& model, const DataPhoto& gallery) {
    std::optional<std::string> first;
    if (gallery.photos && !gallery.photos->empty()) {
        first = gallery.photos->front().image;
    }
    if (auto* live = cell.lblLive.get()) {
        live->setHidden(true);
    }
    if (auto* picture = cell.ivContent.get()) {
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        // With no first picture the name falls back to "-", so the address ends in "400-".
        kits::imagecache::setImage(*picture, itemsmapping::pictureAddress(model.meta.imagePath, "400", first),
                                   platform::UIImage::named("placeholder_square"));
        picture->layer()->setCornerRadius(5);
        picture->setClipsToBounds(true);
    }
    if (auto* fresh = cell.lblNew.get()) {
        fresh->setHidden(true);
    }
    if (auto* badge = cell.ivGallery.get()) {
        badge->setHidden(true);
    }
}

void fillCard(RectangleMediumCardCollectionCell& card, const HeadlineModel& item,
              std::optional<ItemViewMoreType> mode) {
    card.contentView()->setBackgroundColor(UIColor::white(40.0 / 255));
    if (auto* picture = card.cardImage.get()) {
        kits::imagecache::setImage(*picture, item.image, platform::UIImage::named("placeholder_image"));
    }
    // The layout measures cards through this same function, so a text set elsewhere would not be
    // counted in the card's height.
    ItemsGridCells::fillCardTexts(card, item, mode);
}

// The result is null when the cell is of another class. It is a borrowed pointer, usable only
// while the shared cell is held.
template <class Cell> Cell* as(const std::shared_ptr<platform::UICollectionViewCell>& cell) {
    return dynamic_cast<Cell*>(cell.get());
}

} // namespace

ItemsGridCells::ItemsGridCells(ItemsGridHost* host) : host_(host) {}

// Must run before the grid asks for its first cell, because the dequeue calls below rely on these
// identifiers. Each identifier doubles as the name of its nib, so renaming one means renaming the
// other.
void ItemsGridCells::registerViews(platform::UICollectionView& grid, bool withHeader) {
    using Layout = platform::UICollectionViewFlowLayout;
    grid.registerNib(platform::UINib(cellSliderCollectionId), cellSliderCollectionId);
    grid.registerNib(platform::UINib(cellRectangleId), cellRectangleId);
    grid.registerSupplementaryNib(platform::UINib(loadingReusableViewId), Layout::elementKindSectionFooter,
                                  loadingReusableViewId);
    // A grid set up without the header must also report a zero header size, or it would dequeue an
    // identifier that was not registered.
    if (withHeader) {
        grid.registerSupplementaryNib(platform::UINib(itemHeaderId), Layout::elementKindSectionHeader,
                                      itemHeaderId);
    }
}

void ItemsGridCells::fillCardTexts(RectangleMediumCardCollectionCell& card, const HeadlineModel& item,
                                   std::optional<ItemViewMoreType> mode) {
    if (auto* title = card.titleLabel.get()) {
        title->setText(item.title.value_or(""));
    }
    if (auto* desc = card.descLabel.get()) {
        // Other kinds get an empty text rather than none, which clears the description left in a
        // reused card or in the measuring card. An unset mode counts as another kind.
        desc->setText(mode == ItemViewMoreType::EXPLORE_EPISODE ? item.desc.value_or("") : "");
    }
}

int ItemsGridCells::numberOfItems(platform::UICollectionView&, int) {
    const auto* host = host_.get();
    if (!host) {
        return 0;
    }
    const ItemsState& state = host->state();
    // This choice must match the one in `cellForItem`, which indexes the same list by row.
    return static_cast<int>(state.isGalleryGrid() ? state.galleries.size() : state.items.size());
}

std::shared_ptr<platform::UICollectionViewCell> ItemsGridCells::cellForItem(platform::UICollectionView& grid,
                                                                            IndexPath indexPath) {
    const auto* host = host_.get();
    const auto row = static_cast<std::size_t>(indexPath.item);
    // The layout sizes cells by the same test; if the two differ, a poster gets a card's height or
    // the reverse.
    const bool cards = host && !host->state().isGalleryGrid() && host->opening().showsCards();
    // A cell is dequeued before the host is checked because the grid has to be given one in any
    // case.
    auto cell = grid.dequeueReusableCell(cards ? cellRectangleId : cellSliderCollectionId, indexPath);
    if (!host) {
        return cell;
    }
    const ItemsState& state = host->state();
    const auto mode = host->opening().input.mode;
    if (state.isGalleryGrid()) {
        // The bounds check covers a row asked for after the list became shorter; the cell is then
        // returned as dequeued.
        if (auto* poster = as<SliderCollectionCell>(cell); poster && row < state.galleries.size()) {
            fillGallery(*poster, state.photoAnswer(), state.galleries[row]);
        }
    } else if (row >= state.items.size()) {
        return cell;
    } else if (auto* card = as<RectangleMediumCardCollectionCell>(cell); card && cards) {
        fillCard(*card, state.items[row], mode);
    } else if (auto* poster = as<SliderCollectionCell>(cell)) {
        // The gallery badge is allowed in the photo search mode alone.
        fillPoster(*poster, state.items[row], mode == ItemViewMoreType::EXPLORE_SEARCH_PHOTO);
        // Row 3 gets "items.item.3", so the identifier follows the position and not the item.
        poster->setAccessibilityIdentifier("items.item." + std::to_string(row));
    }
    return cell;
}

std::shared_ptr<platform::UICollectionReusableView>
ItemsGridCells::viewForSupplementaryElement(platform::UICollectionView& grid, const std::string& kind,
                                            IndexPath indexPath) {
    if (kind == platform::UICollectionViewFlowLayout::elementKindSectionFooter) {
        auto footer = grid.dequeueReusableSupplementaryView(kind, loadingReusableViewId, indexPath);
        if (auto* loading = dynamic_cast<LoadingCollectionReusableView*>(footer.get())) {
            if (auto* indicator = loading->loadingIndicatorView.get()) {
                // Started on each dequeue, since a reused footer may come back with its indicator
                // at rest.
                indicator->startAnimating();
            }
        }
        return footer;
    }
    // Whatever is not a footer is treated as the header.
    auto view = grid.dequeueReusableSupplementaryView(kind, itemHeaderId, indexPath);
    if (auto* header = dynamic_cast<ItemTitleHeader*>(view.get())) {
        header->stopLoading();
        // The title is read from the state here, so a changed title appears once the header is
        // asked for again.
        if (auto* title = header->titleLabel.get(); title && host_.get()) {
            title->setText(host_.get()->state().headerTitle());
        }
    }
    return view;
}

} // namespace orvo
