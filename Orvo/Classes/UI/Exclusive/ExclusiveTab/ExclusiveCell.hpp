#pragma once

#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveCellDelegate.hpp"
#include "Classes/UI/Exclusive/Model/ExclusiveDataModel.hpp"
#include "Classes/UI/Exclusive/SlideCard/SlideCardCell.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// One row of an exclusive tab page: a photo set's photos as slides, or a video's landscape
// picture under a play mark. A tap on the programme icon goes to the page.
class ExclusiveCell : public SlideCardCell {
public:
    static constexpr const char* kSlideCellName = "exclusive_collection_cell";

    ExclusiveCell();

    // Shows the row `row` (its position `index` in the list), from its first slide.
    void setData(int index, const ExclusiveDataModel& row);
    void pageDidChange(platform::UIScrollView& slides) override;
    // The tap recogniser of the programme icon.
    void imageProfileTapped(platform::UIGestureRecognizer& recognizer);

    // A photo row's slide area is as high as its tallest photo at the screen width; every other
    // row (and a photo row without photos) shows its picture 200 points high.
    static double slideAreaHeight(const ExclusiveDataModel& row);
    static double rowHeight(const ExclusiveDataModel& row);

    void layoutSubviews() override;
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;

    platform::WeakRef<platform::UIView> playBgView;
    std::optional<ExclusiveDataModel> exclusiveDataModel;
    platform::WeakRef<ExclusiveCellDelegate> delegate;
    std::string tabName;

protected:
    int slideCount() const override;
};

} // namespace orvo
