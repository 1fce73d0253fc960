/*
 * Hosts the line-up strip in a collection cell: loaded stories are passed down to the strip, and
 * content opened there is passed up to the cell's handler. The strip comes from the nib builder,
 * and both delegates are held weakly.
 */
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUp.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

void CellSliderStoryLineUp::drawStories(const LoadState<AllStoryModel>& stories) {
    const AllStoryModel* model = stories.value();
    // The state has a model only once stories are loaded; otherwise the strip is not touched.
    if (!sliderStory || model == nullptr) {
        return;
    }
    sliderStory->delegate = delegate.get();
    sliderStory->delegateHandler = this;
    sliderStory->setStoriesModel(*model);
}

void CellSliderStoryLineUp::openContent(const LandscapeLargeCollectionCellEntity& entity) {
    if (auto* handler = delegateHandler.get()) {
        handler->openContent(entity);
    }
}

void CellSliderStoryLineUp::registerNib() {
    if (platform::UINib::exists("CellSliderStoryLineUp")) {
        return;
    }
    platform::UINib::registerNib("CellSliderStoryLineUp", [](platform::Object*) {
        auto cell = std::make_shared<CellSliderStoryLineUp>(platform::CGRect{0, 0, 390, 157});
        cell->contentView()->setBackgroundColor(palette::darkGrey);
        // The strip leaves 8 points above and below: 8 + 141 + 8 = 157, the cell's height. Only
        // its width stretches with the cell.
        auto strip = std::make_shared<SliderStoryLineUp>(platform::CGRect{0, 8, 390, 141});
        strip->setAutoresizingMask(platform::flexibleWidth);
        cell->contentView()->addSubview(strip);
        cell->sliderStory = strip;
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
