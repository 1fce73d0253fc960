/*
 * Feeds one gallery card's pager from either of two models and reports its swipes to analytics. A
 * setter stores the model and calls resetSlides, which asks slideCount for the number of photos;
 * the pager then takes its cells from here, with photoAddress naming the image. While
 * searchPhotoModel is set, the card model is not consulted.
 */
#include "Classes/UI/Exclusive/Photo/PhotoCell.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/Exclusive/Photo/PhotoCollectionCell.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"

#include <cstdio>

namespace orvo {

PhotoCell::PhotoCell() : SlideCardCell("photo") {
    // The slide class has to be registered before cellForItem dequeues by the same name.
    if (auto* pager = collectionView.get()) {
        pager->registerClass<PhotoCollectionCell>(kPhotoCellName);
    }
}

int PhotoCell::slideCount() const {
    if (searchPhotoModel) {
        return searchPhotoModel->listImage ? static_cast<int>(searchPhotoModel->listImage->size()) : 0;
    }
    return dataPhoto && dataPhoto->photos ? static_cast<int>(dataPhoto->photos->size()) : 0;
}

// Card mode joins base, whole-number width and path without separators: "img/", 390 and "/a.jpg"
// give "img/390/a.jpg". A missing base or path becomes "-", while a search index past the list
// gives an empty string.
std::string PhotoCell::photoAddress(std::size_t index) const {
    if (searchPhotoModel) {
        const auto& list = searchPhotoModel->listImage;
        return list && index < list->size() ? (*list)[index] : std::string();
    }
    const std::string base =
        photoModel && photoModel->meta.imagePath ? *photoModel->meta.imagePath : std::string("-");
    std::string path = "-";
    if (dataPhoto && dataPhoto->photos && index < dataPhoto->photos->size()) {
        path = (*dataPhoto->photos)[index].image.value_or("-");
    }
    return base + std::to_string(static_cast<std::int64_t>(widhtScreen)) + path;
}

void PhotoCell::setPhotoCard(const DataPhoto& card) {
    dataPhoto = card;
    // In a reused cell an old search result would outrank the card, so it goes before resetSlides
    // reads the count.
    searchPhotoModel.reset();
    resetSlides(card.maxHeight);
}

void PhotoCell::setSearchPhoto(const HeadlineModel& result) {
    searchPhotoModel = result;
    resetSlides(result.maxHeight);
}

int PhotoCell::numberOfItems(platform::UICollectionView&, int) {
    return slideCount();
}

std::shared_ptr<platform::UICollectionViewCell> PhotoCell::cellForItem(platform::UICollectionView& pager,
                                                                       platform::IndexPath indexPath) {
    auto cell = pager.dequeueReusableCell(kPhotoCellName, indexPath);
    if (auto* photo = dynamic_cast<PhotoCollectionCell*>(cell.get())) {
        if (auto* image = photo->ivProgramImages.get()) {
            kits::imagecache::setImage(*image, photoAddress(static_cast<std::size_t>(indexPath.item)),
                                       platform::UIImage::named("placeholder.png"));
        }
    }
    if (auto* dots = pageControl.get()) {
        dots->setNumberOfPages(slideCount());
    }
    return cell;
}

void PhotoCell::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    std::printf("%d\n", indexPath.item);
}

void PhotoCell::pageDidChange(platform::UIScrollView& pager) {
    const int page = settledPage(pager);
    // The gallery reports every swipe alike, whatever the card.
    if (page > currentPage) {
        AnalyticManager::shared().logSearchPhotoSlideNext("0", "N/A");
    } else {
        AnalyticManager::shared().logSearchPhotoSlidePrevious("0", "N/A");
    }
    // Comes last because it overwrites currentPage, which the comparison above needs as the
    // previous page.
    showPage(page);
}

} // namespace orvo
