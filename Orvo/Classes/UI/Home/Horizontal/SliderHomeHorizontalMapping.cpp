/*
 * Turns one item of a lineup's content into the card entity a slider shows. sliderItemOf first
 * checks the item's content type against a fixed list and gives up with null if it is not there,
 * so callers must expect a null card. It then gathers picture addresses for guide items and fills
 * the card from three sources: the item, the lineup and the given position. The functions keep no
 * state between calls.
 */
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalMapping.hpp"

#include <array>
#include <iostream>
#include <string_view>

namespace orvo {

namespace {

// Matching is exact and case-sensitive. The array size must equal the number of entries: a larger
// size would leave empty views at the end, and an empty content type would then match.
constexpr std::array<std::string_view, 10> kContentTypes = {"live_event", "program",   "episode",  "clip",
                                                            "extra",      "zap_video", "live_epg", "season",
                                                            "special",    "quiz"};

struct Pictures {
    std::string portrait, landscape, square;
};

// Each picture starts as the bare base, so a guide item without detail data ends up with the base
// alone, not an empty string. Paths are appended without a separator: base "img/" and portrait
// "a.jpg" give "img/a.jpg".
Pictures guidePictures(const graphql::LineupContentData::Datum& item, const std::string& base) {
    Pictures pictures{base, base, base};
    const auto detail = item.content_type_detail();
    const auto epg = detail ? detail->fragments().contentTypeEpg() : std::nullopt;
    const auto block = epg ? epg->detail() : std::nullopt;
    const auto data = block ? block->data() : std::nullopt;
    if (data) {
        const auto guide = data->fragments().liveEpgData();
        pictures.portrait += guide.portrait_image().value_or("");
        pictures.landscape += guide.landscape_image().value_or("");
        pictures.square += guide.square_image().value_or("");
    }
    return pictures;
}

} // namespace

bool isSliderContentType(const std::optional<std::string>& contentType) {
    if (!contentType) {
        return false;
    }
    for (const auto type : kContentTypes) {
        if (*contentType == type) {
            return true;
        }
    }
    return false;
}

std::string sliderImageBase(const std::optional<graphql::MetaData>& meta) {
    return meta ? meta->video_path().value_or("") : std::string();
}

std::shared_ptr<SliderHomeHorizontalCellEntity> sliderItemOf(const graphql::LineupContentData::Datum& item,
                                                             const std::string& imageBase,
                                                             const SliderLineup& lineup,
                                                             std::int64_t identifier) {
    const auto contentType = item.content_type();
    if (!isSliderContentType(contentType)) {
        std::cerr << "content type unknown\n";
        return nullptr;
    }
    // The type check above rejects an absent type, so the dereference has a value here. Other
    // types get three empty pictures and ignore the base.
    const Pictures pictures = *contentType == "live_epg" ? guidePictures(item, imageBase) : Pictures{};
    auto card = std::make_shared<SliderHomeHorizontalCellEntity>();
    card->homepageId = item.lineup_id();
    card->homepageTitle = lineup.title;
    // A missing id becomes 0, so the card no longer tells an absent id from a real 0.
    card->contentId = item.content_id().value_or(0);
    card->contentType = contentType;
    card->sorting = item.sorting();
    card->potraitImage = pictures.portrait;
    card->squareImage = pictures.square;
    card->landscapeImage = pictures.landscape;
    card->programId = card->duration = card->season = card->episode = card->mandatoryLogin = 0;
    // These texts are set to empty strings because the item supplies nothing for them here. The
    // braced list only compiles while the listed fields share one type.
    for (auto* text :
         {&card->programTitle, &card->genre, &card->contentTitle, &card->releaseDate, &card->summary,
          &card->link, &card->url, &card->isDrm, &card->chat, &card->startDate, &card->displayType,
          &card->label, &card->actionType, &card->channel, &card->catchupDate, &card->permalink}) {
        *text = std::string();
    }
    card->type = lineup.type;
    card->clusterName = lineup.clusterName;
    card->identifier = identifier;
    return card;
}

} // namespace orvo
