/*
 * Turns a tapped portrait or square card into the entity that describes the tap, and decides
 * whether a sign-in message is due instead. The square variant starts from the portrait one and
 * then replaces some fields, so a change to the portrait mapping reaches both.
 */
#include "Classes/UI/Home/Lineup/PortraitTap.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

namespace orvo {

LandscapeLargeCollectionCellEntity portraitTapEntity(const std::optional<PortraitTypeData>& item) {
    LandscapeLargeCollectionCellEntity entity;
    entity.homepageId = 0;
    entity.homepageTitle = "";
    entity.contentId = 0;
    entity.sorting = 1;
    entity.genre = "";
    entity.releaseDate = "";
    entity.duration = 0;
    entity.season = 0;
    entity.episode = 0;
    entity.channel = std::string("1"); // moved in: g++ 12 -O3 warns falsely (-Wrestrict) on the literal
    entity.isDrm = "";
    entity.chat = "";
    entity.startDate = "";
    entity.mandatoryLogin = 0;
    entity.displayType = "";
    entity.releaseDateQuiz = 0;
    entity.currentDate = 0;
    entity.terms = "";
    entity.label = "";
    entity.catchupDate = "";
    // Without an item the fields below keep the entity's own defaults.
    if (item) {
        entity.contentType = item->type;
        entity.programTitle = item->title;
        entity.contentTitle = item->title;
        entity.potraitImage = item->portraitImage;
        entity.landscapeImage = item->landscapeImage;
        entity.summary = item->summary;
        // The three link fields share one value; for a card made by fromSpecial with type
        // "special" it is the external link.
        entity.link = item->permalink;
        entity.url = item->permalink;
        entity.actionType = item->type;
        entity.permalink = item->permalink;
        entity.clusterName = item->clusterName;
    }
    return entity;
}

LandscapeLargeCollectionCellEntity squareTapEntity(const std::optional<PortraitTypeData>& item,
                                                   bool withClusterName) {
    auto entity = portraitTapEntity(item);
    // These lines must follow the portrait mapping, which has just filled the titles, summary and
    // cluster name.
    if (item) {
        entity.contentId = item->id;
        entity.programTitle = "";
        entity.contentTitle = "";
        entity.summary = "";
        entity.clusterName = withClusterName ? item->clusterName : "";
    }
    return entity;
}

// What counts is whether the login key is present, not its value; storage is consulted only for a
// "special" item that requires sign-in.
std::optional<std::string> portraitSignInMessage(const std::optional<PortraitTypeData>& item) {
    if (item && item->type == "special" && item->mandatoryLogin && !Defaults::contains(DefaultsKeys::login)) {
        return "\nWoops! Gonna sign in first! Only a click away and you can continue to enjoy Orvo+";
    }
    return std::nullopt;
}

} // namespace orvo
