/*
 * Shows one card of a horizontal row and turns a tap on it into analytics and navigation.
 * didUpdateToObject stores the entity, cellForItem binds it to a cell, and didSelectItem chooses a
 * route by content type. Live, special and quiz items go through the row's delegate, other types
 * to the home page's router. The helper functions convert the card's optional fields into the
 * shape each route takes.
 */
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCellSectionController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/Routing/LineupScreens.hpp"
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCell.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "Extension/Extension+ListSectionController.hpp"

#include <string>

namespace orvo {

namespace {

// The values the live and special tap events carry.
struct TapEvent {
    // tapEvent fills these by position, and all seven are strings, so a changed order would
    // compile and still mix up the values.
    std::string title, type, id, name, program, genre, portrait;
};

TapEvent tapEvent(const SliderHomeHorizontalCellEntity& card) {
    return {eventValue(card.homepageTitle),
            eventValue(card.contentType),
            std::to_string(card.contentId.value_or(0)),
            eventValue(card.contentTitle),
            eventValue(card.programTitle),
            eventValue(card.genre),
            eventValue(card.potraitImage)};
}

// Gives each optional field a fallback, since the router's item takes plain values: "-" for the
// type, 0 for the ids, an empty string for the texts. The programme id travels as text, so a
// missing one becomes "0".
ContentTapItem homeRouterItem(const SliderHomeHorizontalCellEntity& card) {
    ContentTapItem tap;
    tap.type = card.contentType.value_or("-");
    tap.id = card.contentId.value_or(0);
    tap.title = card.contentTitle.value_or("");
    tap.contentName = card.contentTitle.value_or("");
    tap.potraitImageUrl = card.potraitImage.value_or("");
    tap.landscapeImageUrl = card.landscapeImage.value_or("");
    tap.programId = std::to_string(card.programId.value_or(0));
    tap.programName = card.programTitle.value_or("");
    tap.genre = card.genre.value_or("");
    tap.homeSectionTitle = card.homepageTitle.value_or("");
    tap.homepageTitle = card.homepageTitle.value_or("");
    tap.typeAnalytic = TypeAnalytic::home;
    tap.clusterName = card.clusterName.value_or("");
    return tap;
}

} // namespace

SliderHomeHorizontalCellSectionController::SliderHomeHorizontalCellSectionController() {
    // Three points on either side, so the insets of two neighbouring cards, each a section of its
    // own, add up to 6.
    inset = {0, 3, 0, 3};
}

void SliderHomeHorizontalCellSectionController::didUpdateToObject(
    const kits::listdiff::ListDiffablePtr& object) {
    // An object of another type leaves the entity null; cellForItem then returns an unbound card
    // and taps are ignored.
    entity = std::dynamic_pointer_cast<const SliderHomeHorizontalCellEntity>(object);
}

std::shared_ptr<platform::UICollectionViewCell>
SliderHomeHorizontalCellSectionController::cellForItem(int index) {
    auto card = dequeueCell<SliderHomeHorizontalCell>(*this, index);
    if (entity) {
        card->bind(*entity);
    }
    return card;
}

// Builds the home page's item from what the card links to, not from the card's own content: the id
// is taken from the link and the type from the action type. Fields with no counterpart are set to
// empty strings or 0.
LandscapeLargeCollectionCellEntity
SliderHomeHorizontalCellSectionController::specialEntity(const SliderHomeHorizontalCellEntity& card) {
    LandscapeLargeCollectionCellEntity item;
    item.homepageId = 0;
    item.homepageTitle = "";
    // A card with the link "42" gives the text "42" to integerValue, and one without a link gives
    // "0".
    item.contentId = integerValue(card.link.value_or("0"));
    item.contentType = card.actionType;
    item.sorting = card.sorting;
    item.programTitle = card.programTitle;
    item.genre = "";
    item.contentTitle = card.programTitle;
    item.potraitImage = card.potraitImage;
    item.landscapeImage = card.landscapeImage;
    item.releaseDate = "";
    item.summary = card.summary;
    item.duration = item.season = item.episode = 0;
    item.link = card.link;
    // The card's channel fills both the address and the channel.
    item.url = card.channel;
    item.channel = card.channel;
    item.isDrm = item.chat = item.startDate = item.displayType = item.terms = item.label = "";
    item.mandatoryLogin = card.mandatoryLogin;
    item.releaseDateQuiz = item.currentDate = 0;
    item.identifier = 0;
    item.actionType = card.actionType;
    item.catchupDate = card.catchupDate;
    item.permalink = card.link;
    item.clusterName = card.clusterName;
    return item;
}

void SliderHomeHorizontalCellSectionController::didSelectItem(int) {
    if (!entity) {
        return;
    }
    const auto& card = *entity;
    auto& analytics = AnalyticManager::shared();
    const TapEvent event = tapEvent(card);
    auto* parent = delegate.get();
    // The type is optional, and an empty one equals none of these strings, so such a card falls
    // through to the router.
    if (card.contentType == "live") {
        analytics.logHomepageLiveEventClicked(event.title, event.type, event.id, event.name, event.program,
                                              event.genre, event.portrait, "N/A");
        // The event above is logged before this check, so a live tap is recorded even when no row
        // is there to push the screen.
        if (parent != nullptr) {
            parent->pushScreen(makeLiveEventScreen(card.contentId.value_or(0)), true);
        }
    } else if (card.contentType == "special") {
        analytics.logHomepageSpecialEventClicked(event.title, event.type, event.id, event.name, event.program,
                                                 event.genre, event.portrait, "N/A");
        if (parent != nullptr) {
            parent->openContent(specialEntity(card));
        }
    } else if (card.contentType == "quiz") {
        if (parent != nullptr) {
            auto item = specialEntity(card);
            // A quiz opens by its own id and type, so these two replace what specialEntity derived
            // from the link and the action type.
            item.contentId = card.contentId;
            item.contentType = card.contentType;
            parent->openContent(item);
        }
    } else if (auto* home = parent != nullptr ? parent->home() : nullptr) {
        // Takes the remaining types, and only when both the row and its home page still exist.
        home->pushNavigationWithType(homeRouterItem(card));
    }
    // Reached by every tap on a card with an entity, whichever route was taken, so live and
    // special items log this in addition to their own event.
    analytics.logSelectContent(std::to_string(card.contentId.value_or(0)), card.contentType.value_or(""),
                               eventValue(card.contentTitle), card.genre.value_or(""));
}

} // namespace orvo
