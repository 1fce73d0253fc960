#pragma once

#include "Classes/UI/Explore/Items/ItemsOpening.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UICollectionView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class ItemsGridHost;
class RectangleMediumCardCollectionCell;

// The item grid's data source: one cell per item (a poster, a card or a programme's gallery) and
// its header and loading footer. It holds its grid weakly.
class ItemsGridCells : public platform::UICollectionViewDataSource {
public:
    static constexpr const char* cellSliderCollectionId = "SliderCollectionCell";
    static constexpr const char* cellRectangleId = "RectangleMediumCardCollectionCell";
    static constexpr const char* itemHeaderId = "ItemTitleHeader";
    static constexpr const char* loadingReusableViewId = "LoadingCollectionReusableView";

    explicit ItemsGridCells(ItemsGridHost* host);

    // The cells' and the header's views on `grid`; the header only where it has one.
    void registerViews(platform::UICollectionView& grid, bool withHeader);
    // A card's texts: its title, and its description in the episode kind.
    static void fillCardTexts(RectangleMediumCardCollectionCell& card, const HeadlineModel& item,
                              std::optional<ItemViewMoreType> mode);

    int numberOfItems(platform::UICollectionView& grid, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& grid,
                                                                platform::IndexPath indexPath) override;
    std::shared_ptr<platform::UICollectionReusableView>
    viewForSupplementaryElement(platform::UICollectionView& grid, const std::string& kind,
                                platform::IndexPath indexPath) override;

private:
    platform::WeakRef<ItemsGridHost> host_;
};

} // namespace orvo
