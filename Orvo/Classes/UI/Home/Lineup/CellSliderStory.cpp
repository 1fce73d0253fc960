/*
 * Hosts a story strip inside a collection cell and relays between it and the cell's owner. Stories
 * go down through showStories, and opened content comes back up through openContent. The strip is
 * attached by the nib builder, and until then showStories does nothing.
 */
#include "Classes/UI/Home/Lineup/CellSliderStory.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

void CellSliderStory::showStories(const std::vector<graphql::StoryData>& groups,
                                  const graphql::MetaData& meta) {
    if (!sliderStory) {
        return;
    }
    // The strip gets its delegates before its stories, and again on each call, since the cell's
    // owner may have changed them.
    sliderStory->delegate = delegate.get();
    sliderStory->delegateHandler = this;
    sliderStory->setStories(groups, meta);
}

void CellSliderStory::openContent(const LandscapeLargeCollectionCellEntity& entity) {
    // The handler is held weakly; once it is gone the tap is dropped.
    if (auto* handler = delegateHandler.get()) {
        handler->openContent(entity);
    }
}

void CellSliderStory::registerNib() {
    if (platform::UINib::exists("CellSliderStory")) {
        return;
    }
    platform::UINib::registerNib("CellSliderStory", [](platform::Object*) {
        auto cell = std::make_shared<CellSliderStory>(platform::CGRect{0, 0, 390, 170});
        cell->contentView()->setBackgroundColor(palette::darkGrey);
        auto strip = std::make_shared<SliderStory>(cell->contentView()->bounds());
        strip->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        cell->contentView()->addSubview(strip);
        cell->sliderStory = strip;
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
