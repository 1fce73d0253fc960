/*
 * Builds the same kind of card from two sources by copying field after field, so later code need
 * not know where a card came from. The first function takes a row of an answer and adds the lineup
 * title, the identifier and the start of the picture paths from its arguments. The second copies a
 * card that already carries these. A field added to the card must be copied in both, or it keeps
 * its default for one source.
 */
#include "Classes/UI/Home/Vertical/HorizontalSliderMapping.hpp"

namespace orvo {

std::shared_ptr<HorizontalSliderCollectionCellEntity>
horizontalSliderCard(const ItemHomePageContentModel& row, const std::string& imageBase,
                     const std::optional<std::string>& lineupTitle, std::int64_t identifier) {
    auto card = std::make_shared<HorizontalSliderCollectionCellEntity>();
    card->homepageId = row.homepageId;
    card->homepageTitle = lineupTitle;
    card->contentId = row.contentId;
    card->contentType = row.contentType;
    card->sorting = row.sorting;
    card->programTitle = row.programTitle;
    card->programId = row.programId;
    card->genre = row.genre;
    card->contentTitle = row.contentTitle;
    // The parts are joined without a separator: "img/500" and "/a.jpg" give "img/500/a.jpg", and a
    // missing path gives "img/500-". The card therefore always has a picture string, even when the
    // row has none.
    card->potraitImage = imageBase + row.potraitImage.value_or("-");
    card->landscapeImage = imageBase + row.landscapeImage.value_or("-");
    card->releaseDate = row.releaseDate;
    card->summary = row.summary;
    card->duration = row.duration;
    card->season = row.season;
    card->episode = row.episode;
    card->link = row.link;
    card->url = row.url;
    card->isDrm = row.isDrm;
    card->chat = row.chat;
    card->startDate = row.startDate;
    card->mandatoryLogin = row.mandatoryLogin;
    card->displayType = row.displayType;
    card->label = row.label;
    card->identifier = identifier;
    return card;
}

std::shared_ptr<HorizontalSliderCollectionCellEntity>
horizontalSliderCard(const SliderHomeHorizontalCellEntity& from) {
    auto card = std::make_shared<HorizontalSliderCollectionCellEntity>();
    card->homepageId = from.homepageId;
    card->homepageTitle = from.homepageTitle;
    card->contentId = from.contentId;
    card->contentType = from.contentType;
    card->sorting = from.sorting;
    card->programTitle = from.programTitle;
    card->programId = from.programId;
    card->genre = from.genre;
    card->contentTitle = from.contentTitle;
    // Picture paths are taken over unchanged, since this function has no base to put in front of
    // them.
    card->potraitImage = from.potraitImage;
    card->landscapeImage = from.landscapeImage;
    card->releaseDate = from.releaseDate;
    card->summary = from.summary;
    card->duration = from.duration;
    card->season = from.season;
    card->episode = from.episode;
    card->link = from.link;
    card->url = from.url;
    card->isDrm = from.isDrm;
    card->chat = from.chat;
    card->startDate = from.startDate;
    card->mandatoryLogin = from.mandatoryLogin;
    card->displayType = from.displayType;
    card->label = from.label;
    card->identifier = from.identifier;
    return card;
}

} // namespace orvo
