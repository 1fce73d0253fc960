#include "Classes/UI/Home/HomeNew/HomeSectionBuilders.hpp"

#include "Classes/UI/Home/HomeNew/HomeHeaderView.hpp"
#include "Classes/UI/Home/HomeNew/HomeSectionEntities.hpp"
#include "Classes/UI/Home/HomeNew/HomeSpacerSectionController.hpp"
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellSectionController.hpp"
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCell.hpp"
#include "Classes/UI/Home/Lineup/LineupColCell.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionInteractor.hpp"
#include "Classes/UI/Home/Lineup/NewsHorizontalInteractor.hpp"
#include "Classes/UI/Home/Lineup/NewsPopularInteractor.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCell.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellSectionController.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionFooterView.hpp"
#include "Classes/UI/Home/Vertical/HorizontalSliderCollectionCell.hpp"
#include "platform/uikit/FatalError.hpp"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace orvo {

namespace {

using Builder = std::function<kits::listdiff::ListSectionControllerPtr(HomeNewSectionControllerDelegate*)>;

template <class Family, class Interactor = LineupSectionInteractor<Family>> Builder lineupBuilder() {
    return [](HomeNewSectionControllerDelegate* home) {
        return LineupSectionController<Family>::template build<Interactor>(home);
    };
}

Builder spacerBuilder() {
    return [](HomeNewSectionControllerDelegate*) { return std::make_shared<HomeSpacerSectionController>(); };
}

const std::unordered_map<std::type_index, Builder>& builders() {
    static const std::unordered_map<std::type_index, Builder> table = {
        {typeid(HomeHeaderCellEntity), spacerBuilder()},
        {typeid(CellSliderStoryEntity), spacerBuilder()},
        {typeid(CellStickyEntity), spacerBuilder()},
        {typeid(VideoPortraitCellEntity), lineupBuilder<PortraitFamily>()},
        {typeid(SquareMiniCellEntity), lineupBuilder<SquareMiniFamily>()},
        {typeid(SquareCellEntity), lineupBuilder<SquareFamily>()},
        {typeid(ZAPVideoCellEntity), lineupBuilder<ZAPVideoFamily>()},
        {typeid(HomeNewsHorizontalCellEntity),
         lineupBuilder<NewsHorizontalFamily, NewsHorizontalInteractor>()},
        {typeid(HomeNewsTagarCellEntity), lineupBuilder<NewsTagFamily, NewsPopularInteractor>()},
        {typeid(HomeHorizontalCellEntity),
         [](HomeNewSectionControllerDelegate* home) {
             return HomeHorizontalCellSectionController::build(home);
         }},
        {typeid(HomeVerticalCollectionCellEntity),
         [](HomeNewSectionControllerDelegate* home) {
             return HomeVerticalCollectionCellSectionController::build(home);
         }},
    };
    return table;
}

} // namespace

kits::listdiff::ListSectionControllerPtr makeHomeSectionController(const kits::listdiff::ListDiffable& entity,
                                                                   HomeNewSectionControllerDelegate* home) {
    const auto found = builders().find(typeid(entity));
    if (found == builders().end()) {
        platform::fatalError("can't find section controller for current cell entity");
    }
    return found->second(home);
}

void registerHomeSectionNibs() {
    HomeHeaderView::registerNib();
    HomeSpacerSectionController::registerNib();
    LineupColCell::registerNib();
    PortraitCardView::registerNib<VideoPortraitColCellView>("VideoPortraitColCellView", {130, 170});
    PortraitCardView::registerNib<SquareMiniColCellView>("SquareMiniColCellView", {100, 100});
    PortraitCardView::registerNib<SquareColCellView>("SquareColCellView", {160, 150});
    ZAPVideoColCellView::registerNib();
    NewsHorizontalColCellView::registerNib();
    NewsPopularColCellView::registerNib();
    HomeHorizontalCell::registerNib();
    SliderHomeHorizontalCell::registerNib();
    HomeVerticalCollectionCell::registerNib();
    HomeVerticalCollectionFooterView::registerNib();
    HorizontalSliderCollectionCell::registerNib();
}

} // namespace orvo
