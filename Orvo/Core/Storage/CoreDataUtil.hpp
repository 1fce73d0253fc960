#pragma once

#include "Core/Network/Models/ChannelModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/HomePageContentModel.hpp"
#include "Core/Network/Models/ItemScheduleModel.hpp"
#include "Core/Storage/HomePageEntity.hpp"
#include "Core/Storage/PersistentContainerOwner.hpp"
#include "platform/store/FetchRequest.hpp"
#include "platform/store/ManagedObjectContext.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// Attribute values of one row to insert, by attribute name.
using CacheRow = std::vector<std::pair<const char*, platform::AttributeValue>>;

// Every write, read and delete of the on-device cache: the day's channel schedules, the episodes of
// opened programme pages and the items of REST home lineups. Works on the view context of the
// application object's container, on the main thread. Failures are printed and otherwise answer an
// empty list or false; nothing here throws.
class CoreDataUtil {
public:
    // The one instance every caller uses: made and set up with the application object on first use.
    static CoreDataUtil& shared(const std::shared_ptr<PersistentContainerOwner>& appDelegate);
    static void resetShared();

    // Binds to the application object's container (made on first use) and its view context.
    void setup(const std::shared_ptr<PersistentContainerOwner>& appDelegate);

    // Inserts one row per item (channelDate = today), then saves once. No duplicate check.
    void saveChannels(const std::string& entityName, const std::string& channel,
                      const std::vector<ItemScheduleModel>& items);
    // The rows of a channel sorted by startTime (text order); with an empty channel every row, in
    // store order. Each answer carries `channel` as asked, not the row's own.
    std::vector<ChannelModel> getChannels(const std::string& entityName, const std::string& channel);
    // Deletes every row stored on `date`, whatever its channel, saving after each row.
    void deleteChannels(const std::string& entityName, const std::string& date);

    // Inserts the items whose episodeId is not stored yet, then saves once.
    void saveEpisodes(const std::string& entityName, const EpisodeModel& model);
    // Inserts the items whose (homepageId, contentId) is not stored yet, then saves once.
    void saveHomePageContents(const std::string& entityName, const HomePageContentModel& model);
    // The same under the given homepageId in place of every item's own.
    void saveHomePageContentsForHomepage(const std::string& entityName, const HomePageContentModel& model,
                                         std::int64_t homepageId);
    // The cached items of a home page in insertion order.
    std::vector<HomePageEntity> getHomePageContents(std::int64_t homepageId);

    bool isHomePageContentSaved(const std::string& entityName, std::int64_t homepageId,
                                std::int64_t contentId);
    // Whether a row's integer attribute `key` holds `value`. `key` must name an attribute of the entity.
    bool isDataExist(const std::string& entityName, const std::string& key, std::int64_t value);

    const std::weak_ptr<PersistentContainerOwner>& appDelegate() const { return appDelegate_; }
    const std::shared_ptr<platform::ManagedObjectContext>& manageContext() const { return manageContext_; }
    // The request last built by getChannels or deleteChannels.
    const std::optional<platform::FetchRequest>& fetchRequest() const { return fetchRequest_; }
    // The entity looked up by the last save operation.
    const platform::EntityDescription* entity() const { return entity_; }

private:
    // A failure of the cache, on standard error.
    static void printLine(const std::string& line);
    platform::StoreResult<std::vector<platform::ManagedObjectPtr>>
    fetch(const platform::FetchRequest& request);
    platform::StoreResult<platform::ManagedObjectPtr> insert(const std::string& entityName);
    platform::StoreFailure lookUpEntity(const std::string& entityName);
    platform::StoreFailure save();
    bool hasMatchingRow(const platform::FetchRequest& request);
    platform::StoreFailure insertFilled(const std::string& entityName, const CacheRow& values);
    void saveHomePageItems(const std::string& entityName, const HomePageContentModel& model,
                           std::optional<std::int64_t> homepageId);

    std::weak_ptr<PersistentContainerOwner> appDelegate_;
    std::shared_ptr<platform::ManagedObjectContext> manageContext_;
    std::optional<platform::FetchRequest> fetchRequest_;
    const platform::EntityDescription* entity_ = nullptr; // owned by the context's model
};

} // namespace orvo
