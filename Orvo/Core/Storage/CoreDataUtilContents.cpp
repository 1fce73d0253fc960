// The episode and home-page parts of CoreDataUtil.
#include "Core/Storage/CoreDataUtil.hpp"

#include "platform/foundation/Date.hpp"

#include <cstdio>

namespace orvo {

namespace {

// A full picture address: the answer's image base, a size segment and the item's path ("-" for a
// missing path), joined as plain text.
std::string imageAddress(const std::string& base, const char* size, const std::optional<std::string>& path) {
    // No separator is added, so the slashes must come from the parts: base "img/", size "200" and
    // path "/a.jpg" give "img/200/a.jpg". With base and path both missing the result is "-200-".
    return base + size + path.value_or("-");
}

} // namespace

void CoreDataUtil::saveEpisodes(const std::string& entityName, const EpisodeModel& model) {
    auto failure = lookUpEntity(entityName);
    const std::string imageBase = model.meta.imagePath.value_or("-");
    // An answer without data inserts nothing and still reaches the save below, which is not
    // treated as a failure.
    if (!failure && model.data) {
        for (const auto& item : *model.data) {
            // Items without an id share the id 0, so once a row with 0 is stored, further ones are
            // skipped as already present.
            const std::int64_t id = item.id.value_or(0);
            // A stored episode is left as it is: changed titles, pictures or links in a newer
            // answer do not update the row.
            if (isDataExist(entityName, "episodeId", id)) {
                continue;
            }
            failure = insertFilled(entityName,
                                   {{"episodeId", id},
                                    {"programId", item.programID.value_or(0)},
                                    {"title", item.title.value_or("")},
                                    {"portraitImage", imageAddress(imageBase, "200", item.portraitImage)},
                                    {"landscapeImage", imageAddress(imageBase, "200", item.landscapeImage)},
                                    {"summary", item.summary.value_or("")},
                                    {"season", item.season.value_or(0)},
                                    {"episode", item.episode.value_or(0)},
                                    {"linkVideo", item.linkVideo.value_or("")}});
            // Leaving the loop with the failure set skips the save and leads to the one print at
            // the end.
            if (failure) {
                break;
            }
        }
    }
    if (!failure) {
        failure = save();
    }
    if (failure) {
        printLine("Cannot save channel : " + failure->localizedDescription());
    }
}

void CoreDataUtil::saveHomePageContents(const std::string& entityName, const HomePageContentModel& model) {
    saveHomePageItems(entityName, model, std::nullopt);
}

void CoreDataUtil::saveHomePageContentsForHomepage(const std::string& entityName,
                                                   const HomePageContentModel& model,
                                                   std::int64_t homepageId) {
    saveHomePageItems(entityName, model, homepageId);
}

// Shared body of the two public home-page saves. They differ only in `homepageId`: nothing means
// that each item's own page id is used, a value overrides it for all items.
void CoreDataUtil::saveHomePageItems(const std::string& entityName, const HomePageContentModel& model,
                                     std::optional<std::int64_t> homepageId) {
    auto failure = lookUpEntity(entityName);
    // The image base falls back to "-" only when the whole meta block is absent; an empty path
    // inside it is used as it stands.
    const std::string imageBase = model.meta ? model.meta->imagePath : "-";
    if (!failure && model.data) {
        for (const auto& item : *model.data) {
            // The given id wins, then the item's own, then 0: an item of page 3 saved under 12 is
            // stored with 12, and with no id given it keeps 3.
            const std::int64_t pageId = homepageId.value_or(item.homepageId.value_or(0));
            const std::int64_t contentId = item.contentId.value_or(0);
            // The check uses the page id that will be stored, not the item's own, so the same
            // content can be cached once under each of several home pages.
            if (isHomePageContentSaved(entityName, pageId, contentId)) {
                continue;
            }
            // Missing texts become empty and missing numbers 0, so a reader cannot tell an absent
            // value from a real empty or zero one. The creation time is taken anew for each row,
            // since getHomePageContents sorts by it; the `sorting` value is stored but plays no
            // part in that order.
            failure = insertFilled(entityName,
                                   {{"homepageId", pageId},
                                    {"contentId", contentId},
                                    {"contentType", item.contentType.value_or("")},
                                    {"portraitImage", imageAddress(imageBase, "500", item.potraitImage)},
                                    {"landscapeImage", imageAddress(imageBase, "500", item.landscapeImage)},
                                    {"sorting", item.sorting.value_or(0)},
                                    {"genre", item.genre.value_or("")},
                                    {"contentTitle", item.contentTitle.value_or("")},
                                    {"programTitle", item.programTitle.value_or("")},
                                    {"programId", item.programId.value_or(0)},
                                    {"iconImage", item.iconImage.value_or("")},
                                    {"summary", item.summary.value_or("")},
                                    {"releaseDate", item.releaseDate.value_or("")},
                                    {"startDate", item.startDate.value_or("")},
                                    {"currentDate", item.currentDate.value_or(0)},
                                    {"releaseDateQuiz", item.releaseDateQuiz.value_or(0)},
                                    {"terms", item.terms.value_or("")},
                                    {"duration", item.duration.value_or(0)},
                                    {"season", item.season.value_or(0)},
                                    {"episode", item.episode.value_or(0)},
                                    {"link", item.link.value_or("")},
                                    {"mandatoryLogin", item.mandatoryLogin.value_or(0)},
                                    {"displayType", item.displayType.value_or("")},
                                    {"createDate", platform::Date::now()}});
            if (failure) {
                break;
            }
        }
    }
    // Reached with no failure even when all items were skipped as duplicates, so save may run with
    // no new rows.
    if (!failure) {
        failure = save();
    }
    if (failure) {
        printLine("Cannot save home page contents : " + failure->localizedDescription());
    }
}

// Builds its request locally, so fetchRequest() still shows the last channel request afterwards.
// The entity comes from HomePageEntity, while the saves take its name from the caller; rows saved
// under another name are not found here.
std::vector<HomePageEntity> CoreDataUtil::getHomePageContents(std::int64_t homepageId) {
    auto request = HomePageEntity::fetchRequest();
    request.predicate = platform::Predicate::equal("homepageId", homepageId);
    // Ascending creation time is what yields insertion order, oldest row first.
    request.sortDescriptors = {{"createDate", true}};
    auto rows = fetch(request);
    if (!rows) {
        printLine("Could not fetch. " + rows.error().localizedDescription() + ", " +
                  rows.error().userInfoDescription());
        return {};
    }
    std::vector<HomePageEntity> contents;
    for (const auto& row : rows.value()) {
        // Wraps the fetched object instead of copying its attributes out, unlike getChannels,
        // which builds plain models.
        contents.emplace_back(row);
    }
    return contents;
}

} // namespace orvo
