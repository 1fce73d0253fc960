/*
 * Fills a section with a blank cell one point high and as wide as the list; registerNib has to run
 * before cellForItem, which fetches that cell by its registered name.
 */
#include "Classes/UI/Home/HomeNew/HomeSpacerSectionController.hpp"

#include "platform/uikit/UINib.hpp"

namespace orvo {

platform::CGSize HomeSpacerSectionController::sizeForItem(int) {
    auto* context = collectionContext();
    // Outside a collection there is no width to take, so the size is zero.
    return context ? platform::CGSize{context->containerSize().width, 1} : platform::CGSize{};
}

std::shared_ptr<platform::UICollectionViewCell> HomeSpacerSectionController::cellForItem(int index) {
    return collectionContext()->dequeueReusableCellFromNib("HomeSpacerCell", *this, index);
}

void HomeSpacerSectionController::registerNib() {
    if (platform::UINib::exists("HomeSpacerCell")) {
        return;
    }
    platform::UINib::registerNib("HomeSpacerCell", [](platform::Object*) {
        return std::vector<std::shared_ptr<platform::UIView>>{
            std::make_shared<platform::UICollectionViewCell>(platform::CGRect{0, 0, 390, 1})};
    });
}

} // namespace orvo
