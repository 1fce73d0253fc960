/*
 * Supplies the header row's size and cell to the list.
 */
#include "Classes/UI/Home/Header/HeaderViewCellSectionController.hpp"

#include "Classes/UI/Home/Header/HeaderViewCell.hpp"

namespace orvo {

// Takes the container's full width, or a zero size while the section has no list context.
platform::CGSize HeaderViewCellSectionController::sizeForItem(int) {
    auto* context = collectionContext();
    return context ? platform::CGSize{context->containerSize().width, HeaderViewCell::kHeight}
                   : platform::CGSize{};
}

std::shared_ptr<platform::UICollectionViewCell> HeaderViewCellSectionController::cellForItem(int index) {
    auto cell = collectionContext()->dequeueReusableCellFromNib("HeaderViewCell", *this, index);
    if (auto* header = dynamic_cast<HeaderViewCell*>(cell.get())) {
        // Set on each dequeue, since a reused cell may come with an earlier delegate and a new one
        // has none.
        header->delegate = delegate;
    }
    return cell;
}

} // namespace orvo
