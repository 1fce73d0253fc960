/*
 * Picks the section controller for a home entity by the entity's runtime class.
 * makeHomeSectionController first deals with the story line-up strip, whose controller needs the
 * id kept in the entity, and then looks the class up in a table of builders that receive only the
 * delegate. registerHomeSectionNibs is the other half of the setup and has to run before the
 * sections ask for cells, which is why the page calls it before making its list. A new kind of
 * section needs both a way to its controller and its interface files registered here.
 */
#include "Classes/UI/Home/HomeNew/HomeSectionBuilders.hpp"

#include "Classes/UI/Home/Header/HeaderViewCell.hpp"
#include "Classes/UI/Home/Header/HeaderViewCellSectionController.hpp"
#include "Classes/UI/Home/HomeNew/HomeHeaderView.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/Home/HomeNew/HomeSectionEntities.hpp"
#include "Classes/UI/Home/HomeNew/HomeSpacerSectionController.hpp"
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellSectionController.hpp"
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCell.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStory.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUp.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpSectionController.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStorySectionController.hpp"
#include "Classes/UI/Home/Lineup/CellSticky.hpp"
#include "Classes/UI/Home/Lineup/CellStickySectionController.hpp"
#include "Classes/UI/Home/Lineup/LineupColCell.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionInteractor.hpp"
#include "Classes/UI/Home/Lineup/LiveLineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/NewsHorizontalInteractor.hpp"
#include "Classes/UI/Home/Lineup/NewsPopularInteractor.hpp"
#include "Classes/UI/Home/Lineup/PortraitShortSectionController.hpp"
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

// The family fixes the type of the section controller, while the interactor can be swapped
// separately: the portrait family takes the default LineupSectionInteractor<PortraitFamily>, and
// NewsHorizontalFamily is paired with NewsHorizontalInteractor in the table. The word template
// before build is required because the class depends on Family, and the compiler could not
// otherwise read the angle bracket as the start of template arguments.
template <class Family, class Interactor = LineupSectionInteractor<Family>> Builder lineupBuilder() {
    return [](HomeNewSectionControllerDelegate* home) {
        return LineupSectionController<Family>::template build<Interactor>(home);
    };
}

// The live counterpart of lineupBuilder: it goes through buildLive on LiveLineupSectionController,
// and the interactor is fixed to the family's LineupSectionInteractor with no second parameter to
// replace it.
template <class Family> Builder liveBuilder() {
    return [](HomeNewSectionControllerDelegate* home) {
        return LiveLineupSectionController<Family>::template buildLive<LineupSectionInteractor<Family>>(home);
    };
}

// The sticky section is given nothing but its delegate, so its controller is made directly and not
// through a build function.
Builder stickyBuilder() {
    return [](HomeNewSectionControllerDelegate* home) {
        auto controller = std::make_shared<CellStickySectionController>();
        controller->delegate = home;
        return controller;
    };
}

// The story strip asks the home page's story query, or the category's on a category page.
Builder storyBuilder() {
    return [](HomeNewSectionControllerDelegate* home) {
        // The category sits in the presenter's state, so the delegate is cast down to the page to
        // reach it. A null delegate, one of another class, or a page without a presenter does not
        // fail: the strip is then built with false and 0, the same values as on the home page.
        auto* page = dynamic_cast<HomeNewViewController*>(home);
        const auto* presenter = page != nullptr ? page->presenter.get() : nullptr;
        const bool isSubCategory = presenter != nullptr && presenter->state().input.isSubCategory;
        // The optional is empty unless the page is a category page. With category 12 and
        // isSubCategory set this gives 12; with isSubCategory unset it gives 0 even if the input
        // still holds 12.
        const std::int64_t categoryId =
            presenter != nullptr ? presenter->state().categoryId().value_or(0) : 0;
        return CellSliderStorySectionController::build(home, isSubCategory, categoryId);
    };
}

// Built like the sticky section: the controller is made directly and only gets its delegate.
Builder headerBuilder() {
    return [](HomeNewSectionControllerDelegate* home) {
        auto controller = std::make_shared<HeaderViewCellSectionController>();
        controller->delegate = home;
        return controller;
    };
}

const std::unordered_map<std::type_index, Builder>& builders() {
    // Filled on the first call and kept until the program ends, so later lookups reuse the same
    // builders. The builders hold no page or entity; the delegate is passed in on each call, which
    // lets several pages share the table. The header and sticky entities come from one template,
    // but their different tags make them different classes and so separate keys.
    static const std::unordered_map<std::type_index, Builder> table = {
        {typeid(HomeHeaderCellEntity), headerBuilder()},
        {typeid(CellSliderStoryEntity), storyBuilder()},
        {typeid(CellStickyEntity), stickyBuilder()},
        {typeid(VideoPortraitCellEntity), lineupBuilder<PortraitFamily>()},
        {typeid(SquareMiniCellEntity), lineupBuilder<SquareMiniFamily>()},
        {typeid(SquareCellEntity), lineupBuilder<SquareFamily>()},
        {typeid(ZAPVideoCellEntity), lineupBuilder<ZAPVideoFamily>()},
        {typeid(HomeNewsHorizontalCellEntity),
         lineupBuilder<NewsHorizontalFamily, NewsHorizontalInteractor>()},
        {typeid(HomeNewsTagarCellEntity), lineupBuilder<NewsTagFamily, NewsPopularInteractor>()},
        {typeid(LiveTVLargeCellEntity), liveBuilder<LiveTVLargeFamily>()},
        {typeid(LiveTVCellEntity), liveBuilder<LiveTVFamily>()},
        {typeid(NewsSquareCellEntity), lineupBuilder<NewsSquareFamily>()},
        {typeid(ZAPCompetitionCellEntity), lineupBuilder<ZAPCompetitionFamily>()},
        {typeid(PortraitShortCellEntity),
         [](HomeNewSectionControllerDelegate* home) { return PortraitShortSectionController::build(home); }},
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
    // The story line-up strip shows the stories of its own lineup's homepage.
    if (const auto* lineUp = dynamic_cast<const CellSliderStoryLineUpEntity*>(&entity)) {
        // Handled ahead of the table because its builders never see the entity. A strip whose
        // entity has no id is built with 0.
        return CellSliderStoryLineUpSectionController::build(home, lineUp->id.value_or(0));
    }
    // Since the entity is polymorphic, typeid on the reference gives the class of the actual
    // object, not ListDiffable. The match is exact: a class derived from a listed entity is not
    // found under its base and needs an entry of its own.
    const auto found = builders().find(typeid(entity));
    // Reached for an entity class that was added without a builder. The program stops here, so
    // found points at a real entry below.
    if (found == builders().end()) {
        platform::fatalError("can't find section controller for current cell entity");
    }
    return found->second(home);
}

void registerHomeSectionNibs() {
    HomeHeaderView::registerNib();
    HeaderViewCell::registerNib();
    HomeSpacerSectionController::registerNib();
    LineupColCell::registerNib();
    // These three cards share one registration template and differ in the view class, the
    // registered name and the size handed over, for example 130 by 170 for the portrait card.
    PortraitCardView::registerNib<VideoPortraitColCellView>("VideoPortraitColCellView", {130, 170});
    PortraitCardView::registerNib<SquareMiniColCellView>("SquareMiniColCellView", {100, 100});
    PortraitCardView::registerNib<SquareColCellView>("SquareColCellView", {160, 150});
    ZAPVideoColCellView::registerNib();
    NewsHorizontalColCellView::registerNib();
    NewsPopularColCellView::registerNib();
    CellSticky::registerNib();
    CellSliderStory::registerNib();
    LiveTVLargeColCellView::registerNib();
    LiveTVColCellView::registerNib();
    NewsSquareColCellView::registerNib();
    ZAPCompetitionColCellView::registerNib();
    PortraitShortColCellView::registerNib();
    CellSliderStoryLineUp::registerNib();
    HomeHorizontalCell::registerNib();
    SliderHomeHorizontalCell::registerNib();
    HomeVerticalCollectionCell::registerNib();
    HomeVerticalCollectionFooterView::registerNib();
    HorizontalSliderCollectionCell::registerNib();
}

} // namespace orvo
