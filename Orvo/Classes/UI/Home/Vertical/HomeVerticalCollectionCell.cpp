/*
 * Builds and configures a cell whose content view is filled by one nested collection view.
 * registerNib installs a factory that makes the cell and its list in code under an interface file
 * name, and bind then prepares that list for the cards. collectionView is a weak reference, so
 * bind does nothing to the list once it is gone.
 */
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCell.hpp"

#include "Classes/UI/Home/Vertical/HorizontalSliderCollectionCell.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

void HomeVerticalCollectionCell::bind() {
    const auto background = palette::darkGrey;
    setBackgroundColor(background);
    if (auto* list = collectionView.get()) {
        list->setBackgroundColor(background);
        HorizontalSliderCollectionCell::registerNib();
        list->registerNib(platform::UINib(horizontalSliderCollectionCell), horizontalSliderCollectionCell);
        list->setScrollEnabled(false);
    }
}

void HomeVerticalCollectionCell::registerNib() {
    if (platform::UINib::exists("HomeVerticalCollectionCell")) {
        return;
    }
    platform::UINib::registerNib("HomeVerticalCollectionCell", [](platform::Object*) {
        // The 390 by 190 frame is only a starting size; the flexible mask below lets the list
        // follow the cell.
        auto cell = std::make_shared<HomeVerticalCollectionCell>(platform::CGRect{0, 0, 390, 190});
        auto list = std::make_shared<platform::UICollectionView>(
            cell->contentView()->bounds(), std::make_shared<platform::UICollectionViewFlowLayout>());
        list->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        list->setAccessibilityIdentifier("vertical.column");
        // The content view keeps the list alive after this function returns, since the cell's own
        // reference is weak.
        cell->contentView()->addSubview(list);
        cell->collectionView = list;
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
