/*
 * Turns the service's answers into grid items without keeping any state. Each function takes the
 * image path from the answer's meta block once, then builds one address per picture from it. An
 * answer without data gives an empty list, and missing texts mostly become "-" or an empty string.
 * The two photo search functions belong together: the first lists the pictures by hit, and the
 * second relies on that same order to match heights to hits.
 */
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"

#include <algorithm>
#include <cstddef>

namespace orvo::itemsmapping {

namespace {

const std::string kPoster = "300";

// A missing meta block and a missing path inside it both give no value, which `pictureAddress`
// writes as "-".
template <class Meta> std::optional<std::string> imagePathOf(const std::optional<Meta>& meta) {
    if (!meta) {
        return std::nullopt;
    }
    return meta->imagePath;
}

// Splits at each comma and keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> commaParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // For the last piece `comma` is npos, so the count is larger than what remains and
        // `substr` stops at the end. With "a,bc" the first pass takes one character at 0, the
        // second takes "bc" from 2.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

} // namespace

std::string pictureAddress(const std::optional<std::string>& imagePath, const std::string& width,
                           const std::optional<std::string>& name) {
    // No separator is added, so any slash must come with the parts: "p/", "300" and "/x.jpg" give
    // "p/300/x.jpg". With both ends missing the result is "-300-".
    return imagePath.value_or("-") + width + name.value_or("-");
}

std::vector<HeadlineModel> homeContents(const HomePageContentModel& model) {
    const auto path = imagePathOf(model.meta);
    std::vector<HeadlineModel> items;
    for (const auto& item : model.data.value_or(std::vector<ItemHomePageContentModel>{})) {
        // Home contents carry no programme id or title, hence the two empty values; a missing
        // content id becomes 0.
        items.emplace_back(item.contentId.value_or(0), pictureAddress(path, kPoster, item.potraitImage),
                           item.contentTitle.value_or("-"), std::nullopt, std::nullopt,
                           pictureAddress(path, kPoster, item.iconImage));
    }
    return items;
}

std::vector<HeadlineModel> recommendations(const RecommendationModel& model) {
    const auto path = imagePathOf(model.meta);
    std::vector<HeadlineModel> items;
    for (const auto& item : model.data.value_or(std::vector<ItemRecommendationModel>{})) {
        items.emplace_back(item.id, pictureAddress(path, kPoster, item.potraitImage),
                           item.title.value_or("-"), std::nullopt, std::nullopt,
                           pictureAddress(path, kPoster, item.iconImage));
    }
    return items;
}

std::vector<HeadlineModel> genreItems(const GenreCategoryModel& model, const std::string& category) {
    const auto path = imagePathOf(model.meta);
    std::vector<HeadlineModel> items;
    for (const auto& item : model.data.value_or(std::vector<ItemGenreCategoryModel>{})) {
        const auto icon = pictureAddress(path, kPoster, item.iconImage);
        if (category == "photo") {
            // A photo item shows its icon as the main picture and takes its programme's title as
            // its own.
            HeadlineModel photo(item.id, icon, item.programTitle.value_or("-"), item.programId,
                                item.programTitle, icon);
            const std::string pictures = item.image.value_or("");
            // Only a text with a comma is split. "a.jpg,b.jpg" adds two addresses, while a single
            // "a.jpg" adds none.
            if (pictures.find(',') != std::string::npos) {
                for (const auto& part : commaParts(pictures)) {
                    photo.listImage->push_back(pictureAddress(path, kPoster, part));
                }
            }
            // The whole answer entry travels with the item, in the photo category only.
            photo.itemGenreCategory = item;
            items.push_back(std::move(photo));
            continue;
        }
        HeadlineModel entry(item.id, pictureAddress(path, kPoster, item.potraitImage), item.title,
                            item.programId, item.programTitle, icon);
        if (category == "extra" || category == "clip" || category == "episode") {
            // Set for three categories, yet `fillCardTexts` shows it in the episode mode alone.
            entry.desc = item.programTitle;
        }
        items.push_back(std::move(entry));
    }
    return items;
}

std::vector<HeadlineModel> searchResults(const ExploreSearchResultModel& model) {
    const auto path = imagePathOf(model.meta);
    std::vector<HeadlineModel> items;
    for (const auto& item : model.data.value_or(std::vector<ItemSearchResultModel>{})) {
        // A missing label becomes an empty one, which the poster takes as a reason to hide its
        // badge.
        items.emplace_back(item.id, pictureAddress(path, kPoster, item.potraitImage),
                           item.title.value_or("-"), item.programId, item.programTitle,
                           pictureAddress(path, kPoster, item.iconImage), item.label.value_or(""));
    }
    return items;
}

std::vector<std::vector<std::string>> photoSearchPictures(const ExploreSearchResultModel& model,
                                                          std::int64_t widthScreen) {
    const auto path = imagePathOf(model.meta);
    const std::string width = std::to_string(widthScreen);
    std::vector<std::vector<std::string>> pictures;
    for (const auto& item : model.data.value_or(std::vector<ItemSearchResultModel>{})) {
        std::vector<std::string> addresses;
        for (const auto& name : item.subImageArray.value_or(std::vector<std::string>{})) {
            addresses.push_back(pictureAddress(path, width, name));
        }
        // A hit without pictures still adds an empty list, so index i here stays hit i of the
        // answer.
        pictures.push_back(std::move(addresses));
    }
    return pictures;
}

std::vector<HeadlineModel> photoSearchResults(const ExploreSearchResultModel& model, std::int64_t widthScreen,
                                              const std::vector<double>& maxHeights) {
    const auto path = imagePathOf(model.meta);
    // Built by the same function with the same width, so its indexes agree with the hits and with
    // heights measured in that order.
    const auto pictures = photoSearchPictures(model, widthScreen);
    const auto& hits = model.data.value_or(std::vector<ItemSearchResultModel>{});
    std::vector<HeadlineModel> items;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // Skipping moves later items up but leaves i alone. With three hits, the second without
        // pictures, and heights 400, 0 and 520, two items result and the second takes 520.
        if (pictures[i].empty()) {
            continue;
        }
        const auto& hit = hits[i];
        HeadlineModel photo(hit.id, pictures[i].front(), hit.title.value_or("-"), hit.programId,
                            hit.programTitle, pictureAddress(path, kPoster, hit.iconImage));
        // The first picture serves as the cover and also stays in the list.
        photo.listImage = pictures[i];
        photo.releaseDate = hit.releaseDate;
        // A height list shorter than the hits gives 0 for the rest instead of reading past its
        // end.
        photo.maxHeight = i < maxHeights.size() ? maxHeights[i] : 0;
        // A missing title leaves the description empty, whereas the item's title becomes "-".
        photo.desc = hit.title.value_or("");
        items.push_back(std::move(photo));
    }
    return items;
}

} // namespace orvo::itemsmapping
