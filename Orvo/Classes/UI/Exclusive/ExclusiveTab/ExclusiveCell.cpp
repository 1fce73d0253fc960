/*
 * Fills a slide card with one exclusive row and reports what the user does with it. setData stores
 * a copy of the row and resets the slides; from then on the collection view callbacks, the slide
 * count and the analytics all read that copy, and without one the count is zero. The slide area
 * height is computed in one place for both the row height and the cell's own layout. Taps on the
 * programme icon are passed to the delegate, while page changes are logged here.
 */
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveCell.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveCollectionCell.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cmath>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

constexpr double kVideoSlideHeight = 200;
constexpr double kPlayMarkSide = 56;

} // namespace

ExclusiveCell::ExclusiveCell() : SlideCardCell("exclusive") {
    if (auto* icon = ivProgram.get()) {
        // The icon must accept touches, or the recogniser added below would never receive the tap.
        icon->setUserInteractionEnabled(true);
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addTarget(this, &ExclusiveCell::imageProfileTapped);
        icon->addGestureRecognizer(tap);
    }
    if (auto* slides = collectionView.get()) {
        // The class has to be registered before cellForItem dequeues a cell under the same name.
        slides->registerClass<ExclusiveCollectionCell>(kSlideCellName);
    }
    // The play mark starts with an empty frame; layoutSubviews gives it its size and place.
    auto play =
        nibparts::add(*contentView(), std::make_shared<platform::UIView>(), CGRect{}, "exclusive.play");
    play->setBackgroundColor(UIColor::white(0, 0.55));
    // Half of the 56-point side, 28, turns the square into a circle.
    play->layer()->setCornerRadius(kPlayMarkSide / 2);
    // Touches pass through the mark, so the slides beneath it can still be swiped.
    play->setUserInteractionEnabled(false);
    auto mark =
        nibparts::add(*play, nibparts::label(platform::UIFont::boldSystemFont(24), UIColor::white(), 1),
                      CGRect{0, 0, kPlayMarkSide, kPlayMarkSide});
    mark->setText("▶");
    playBgView = play.get();
}

double ExclusiveCell::slideAreaHeight(const ExclusiveDataModel& row) {
    if (row.type == "photo" && row.maxHeight > 0) {
        return row.maxHeight;
    }
    return kVideoSlideHeight;
}

// Uses the same slide area height as setData, so the height given for the row matches what the
// cell lays out.
double ExclusiveCell::rowHeight(const ExclusiveDataModel& row) {
    return SlideCardCell::rowHeight(slideAreaHeight(row), row.slideCount());
}

int ExclusiveCell::slideCount() const {
    return exclusiveDataModel ? static_cast<int>(exclusiveDataModel->slideCount()) : 0;
}

void ExclusiveCell::setData(int index, const ExclusiveDataModel& row) {
    (void)index;
    // The row is stored before the reset, so that a slide count asked for during it is already
    // that of the new row.
    exclusiveDataModel = row;
    resetSlides(slideAreaHeight(row));
}

void ExclusiveCell::layoutSubviews() {
    SlideCardCell::layoutSubviews();
    if (auto* play = playBgView.get()) {
        const double width = contentView()->bounds().size.width;
        // Centres the mark over the slide area, not over the whole cell: with a width of 375 and a
        // slide area of 200, x is 159.5 and y is 72 below the header.
        play->setFrame(CGRect{(width - kPlayMarkSide) / 2,
                              kHeaderHeight + (heightCollectionView - kPlayMarkSide) / 2, kPlayMarkSide,
                              kPlayMarkSide});
    }
}

int ExclusiveCell::numberOfItems(platform::UICollectionView&, int) {
    return slideCount();
}

std::shared_ptr<platform::UICollectionViewCell> ExclusiveCell::cellForItem(platform::UICollectionView& slides,
                                                                           platform::IndexPath indexPath) {
    auto cell = slides.dequeueReusableCell(kSlideCellName, indexPath);
    auto* slide = dynamic_cast<ExclusiveCollectionCell*>(cell.get());
    const auto item = static_cast<std::size_t>(indexPath.item);
    // The bounds check also protects the access to listImage; an item outside the row's slides
    // gets a cell with no image set by this call.
    if (slide != nullptr && exclusiveDataModel && item < exclusiveDataModel->slideCount()) {
        if (auto* image = slide->ivProgramImages.get()) {
            kits::imagecache::setImage(*image, exclusiveDataModel->listImage->at(item).pathImage,
                                       platform::UIImage::named("placeholder_landscape"));
        }
    }
    if (auto* dots = pageControl.get()) {
        dots->setNumberOfPages(slideCount());
    }
    return cell;
}

void ExclusiveCell::pageDidChange(platform::UIScrollView& slides) {
    const int page = settledPage(slides);
    if (exclusiveDataModel) {
        // A row without a programme id is logged with the id "0".
        const std::string programId = std::to_string(exclusiveDataModel->programId.value_or(0));
        const std::string programName = eventValue(exclusiveDataModel->programTitle);
        // The direction is worked out before showPage is called, by comparing with the page shown
        // so far: going from 0 to 1 counts as next, from 2 to 1 as previous.
        if (currentPage < page) {
            AnalyticManager::shared().logExclusivePhotoSlideNext(programId, programName, tabName);
        } else {
            AnalyticManager::shared().logExclusivePhotoSlidePrevious(programId, programName, tabName);
        }
    }
    showPage(page);
}

void ExclusiveCell::imageProfileTapped(platform::UIGestureRecognizer&) {
    if (auto* page = delegate.get()) {
        page->didTapProgramImage(*this);
    }
}

} // namespace orvo
