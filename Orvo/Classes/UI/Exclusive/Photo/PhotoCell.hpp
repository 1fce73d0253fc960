#pragma once

#include "Classes/UI/Exclusive/Photo/Model/PhotoModel.hpp"
#include "Classes/UI/Exclusive/SlideCard/SlideCardCell.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// One card of the photo gallery with a pager of its photos: a programme's photo card (card mode,
// its photos below the answer's image path) or a photo search result (search mode, absolute
// photo addresses).
class PhotoCell : public SlideCardCell {
public:
    static constexpr const char* kPhotoCellName = "photo_collection_cell";

    PhotoCell();

    void setPhotoCard(const DataPhoto& card);
    void setSearchPhoto(const HeadlineModel& result);
    void pageDidChange(platform::UIScrollView& pager) override;

    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;

    double widhtScreen = platform::UIScreen::main().bounds().size.width;
    std::optional<DataPhoto> dataPhoto;
    std::optional<PhotoModel> photoModel;
    std::optional<HeadlineModel> searchPhotoModel;

protected:
    int slideCount() const override;

private:
    std::string photoAddress(std::size_t index) const;
};

} // namespace orvo
