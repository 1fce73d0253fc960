/*
 * Presents one lineup item as a section, works out its card's size and opens the matching screen
 * on a tap. `didUpdateToObject` stores the item and computes `cellSize`; `cellForItem` binds the
 * card and tells the delegate which size was used. Navigation goes through the same weak
 * `delegate`, so it is checked before each use.
 */
#include "Classes/UI/Home/Vertical/HorizontalSliderCollectionCellSectionController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/Routing/LineupScreens.hpp"
#include "Classes/UI/Home/Vertical/HorizontalSliderCollectionCell.hpp"
#include "Extension/Extension+ListSectionController.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

HorizontalSliderCollectionCellSectionController::HorizontalSliderCollectionCellSectionController()
    : screenSize(platform::UIScreen::main().bounds()) {
    inset = rowInset;
}

void HorizontalSliderCollectionCellSectionController::didUpdateToObject(
    const kits::listdiff::ListDiffablePtr& object) {
    // An object of another type leaves `entity` null: the section then takes the size with text,
    // its card is not bound and taps do nothing.
    entity = std::dynamic_pointer_cast<const HorizontalSliderCollectionCellEntity>(object);
    // The card's size is known from its item: the list lays it out at that size from the start.
    cellSize = sizeFor(entity ? hasTextArea(entity->contentType) : true);
}

platform::CGSize HorizontalSliderCollectionCellSectionController::sizeFor(bool withTextArea) const {
    const double width =
        (screenSize.size.width - (contentInsets.left + contentInsets.right) - 2 * itemLineSpacing) /
        numberOfColumns;
    return {width, width * 9 / 16 + (withTextArea ? 73 : 0)};
}

std::shared_ptr<platform::UICollectionViewCell>
HorizontalSliderCollectionCellSectionController::cellForItem(int index) {
    auto card = dequeueCell<HorizontalSliderCollectionCell>(*this, index);
    if (entity) {
        card->bind(*entity);
        // The size was already computed when the item arrived; this call is what passes the choice
        // on to the delegate.
        updateCellSizeForContentType();
    }
    return card;
}

void HorizontalSliderCollectionCellSectionController::updateCellSizeForContentType() {
    updateCellSize(entity ? hasTextArea(entity->contentType) : true);
}

void HorizontalSliderCollectionCellSectionController::updateCellSize(bool withTextArea) {
    cellSize = sizeFor(withTextArea);
    if (auto* parent = delegate.get()) {
        parent->updateCellSize(withTextArea);
    }
}

void HorizontalSliderCollectionCellSectionController::didSelectItem(int) {
    if (!entity) {
        return;
    }
    const auto& card = *entity;
    auto* parent = delegate.get();
    if (card.contentType == "live") {
        // Logged before the delegate check, so the tap counts even when no screen can be pushed. A
        // missing id is logged as "0".
        AnalyticManager::shared().logHomepageLiveEventClicked(
            eventValue(card.homepageTitle), eventValue(card.contentType),
            std::to_string(card.contentId.value_or(0)), eventValue(card.contentTitle),
            eventValue(card.programTitle), eventValue(card.genre), eventValue(card.potraitImage), "N/A");
        if (parent != nullptr) {
            parent->pushScreen(makeLiveEventScreen(card.contentId), true);
        }
    } else if (card.contentType == "special") {
        if (parent != nullptr) {
            parent->openWebLink(card.link.value_or(""), card.mandatoryLogin.value_or(0),
                                card.displayType.value_or(""));
        }
    } else if (parent != nullptr) {
        // Any other type, a missing one included, ends up here, with 0 for a missing id.
        parent->pushScreen(makeProgramDetailScreen(card.contentId.value_or(0)), true);
    }
}

} // namespace orvo
