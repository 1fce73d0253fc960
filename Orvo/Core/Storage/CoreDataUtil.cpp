/*
 * Reads and writes the cached schedule rows and holds the store access that the episode and
 * home-page operations build on. The first call for the shared instance binds it to the
 * container's view context, and store work then goes through that one context. Private helpers
 * hand failures back as values, an empty failure meaning success, and the public operations print
 * them. A save looks up the entity, inserts filled rows and then saves once; a failure at one step
 * skips those after it.
 */
#include "Core/Storage/CoreDataUtil.hpp"

#include "Extension/Extension+Date.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <cstdio>

namespace orvo {

namespace {

std::unique_ptr<CoreDataUtil>& sharedInstance() {
    static std::unique_ptr<CoreDataUtil> instance;
    // The static flag exists for its initialiser, which registers the reset just once, on the
    // first call.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { instance.reset(); });
    return instance;
}

// Gives a missing context the form of a store error, so callers handle it on the same path as a
// failed fetch or save.
platform::StoreError noContext() {
    return platform::StoreError{platform::StoreError::Code::noStore, "The cache has not been set up.", {}};
}

} // namespace

void CoreDataUtil::printLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// The argument counts only while the instance is being made; later calls ignore it until the
// instance has been reset.
CoreDataUtil& CoreDataUtil::shared(const std::shared_ptr<PersistentContainerOwner>& appDelegate) {
    auto& instance = sharedInstance();
    if (!instance) {
        instance = std::make_unique<CoreDataUtil>();
        instance->setup(appDelegate);
    }
    return *instance;
}

void CoreDataUtil::resetShared() {
    sharedInstance().reset();
}

// With a null application object no context is bound, and on a fresh instance the store operations
// then end in the noContext error.
void CoreDataUtil::setup(const std::shared_ptr<PersistentContainerOwner>& appDelegate) {
    appDelegate_ = appDelegate;
    if (appDelegate) {
        auto container = appDelegate->persistentContainer();
        // The context keeps the container (and its model) alive, as a context keeps its store.
        manageContext_ =
            std::shared_ptr<platform::ManagedObjectContext>(container, &container->viewContext());
    }
    printLine("SQLite path: " + platform::Sandbox::documents().string());
}

platform::StoreFailure CoreDataUtil::lookUpEntity(const std::string& entityName) {
    if (!manageContext_) {
        return noContext();
    }
    auto entity = manageContext_->entityForName(entityName);
    if (!entity) {
        return entity.error();
    }
    entity_ = entity.value();
    return std::nullopt;
}

platform::StoreResult<std::vector<platform::ManagedObjectPtr>>
CoreDataUtil::fetch(const platform::FetchRequest& request) {
    if (!manageContext_) {
        return noContext();
    }
    return manageContext_->fetch(request);
}

platform::StoreFailure CoreDataUtil::insertFilled(const std::string& entityName, const CacheRow& values) {
    if (!manageContext_) {
        return noContext();
    }
    auto object = manageContext_->insertNewObject(entityName);
    if (!object) {
        return object.error();
    }
    for (const auto& [key, value] : values) {
        if (auto failure = object.value()->setValue(key, value)) {
            // Takes back the half-filled row, so that a later save cannot write it with attributes
            // missing.
            manageContext_->deleteObject(object.value());
            return failure;
        }
    }
    return std::nullopt;
}

platform::StoreFailure CoreDataUtil::save() {
    return manageContext_ ? manageContext_->save() : noContext();
}

void CoreDataUtil::saveChannels(const std::string& entityName, const std::string& channel,
                                const std::vector<ItemScheduleModel>& items) {
    auto failure = lookUpEntity(entityName);
    for (auto item = items.begin(); !failure && item != items.end(); ++item) {
        // The day is stored as text and deleteChannels compares it for equality, so the date
        // passed there must have the same yyyy-MM-dd form.
        failure = insertFilled(entityName, {{"channel", channel},
                                            {"title", item->title},
                                            {"startTime", item->start},
                                            {"endTime", item->end},
                                            {"channelDate", currentDateString("yyyy-MM-dd")}});
    }
    if (!failure) {
        failure = save();
    }
    if (failure) {
        printLine("Cannot save channel : " + failure->localizedDescription());
    }
}

std::vector<ChannelModel> CoreDataUtil::getChannels(const std::string& entityName,
                                                    const std::string& channel) {
    // A new request replaces the kept one, so a predicate from an earlier call cannot carry over
    // into an unfiltered read.
    fetchRequest_ = platform::FetchRequest::forEntity(entityName);
    if (!channel.empty()) {
        fetchRequest_->predicate = platform::Predicate::equal("channel", channel);
        fetchRequest_->sortDescriptors = {{"startTime", true}};
    }
    auto rows = fetch(*fetchRequest_);
    if (!rows) {
        printLine("Cannot get channels : " + rows.error().localizedDescription());
        return {};
    }
    std::vector<ChannelModel> channels;
    for (const auto& row : rows.value()) {
        channels.push_back(ChannelModel{row->stringValue("channelDate"), channel, row->stringValue("title"),
                                        row->stringValue("startTime"), row->stringValue("endTime"), "", "",
                                        ""});
    }
    return channels;
}

void CoreDataUtil::deleteChannels(const std::string& entityName, const std::string& date) {
    fetchRequest_ = platform::FetchRequest{entityName, platform::Predicate::equal("channelDate", date), {}};
    auto rows = fetch(*fetchRequest_);
    if (!rows) {
        printLine("Cannot delete channel : " + rows.error().localizedDescription());
        return;
    }
    for (const auto& row : rows.value()) {
        // The context is known to exist here, because fetch answers with an error when there is
        // none.
        manageContext_->deleteObject(row);
        // A failed save is printed and the loop moves on, so one failure does not keep the
        // remaining rows from being tried.
        if (auto failure = save()) {
            printLine("Cannot delete channel : " + failure->localizedDescription());
        }
    }
}

bool CoreDataUtil::isHomePageContentSaved(const std::string& entityName, std::int64_t homepageId,
                                          std::int64_t contentId) {
    // Both ids must match in the same row: with (1, 7) stored, (2, 7) still counts as new.
    return hasMatchingRow(
        {entityName,
         platform::Predicate::equal("homepageId", homepageId).andEqual("contentId", contentId),
         {}});
}

bool CoreDataUtil::isDataExist(const std::string& entityName, const std::string& key, std::int64_t value) {
    return hasMatchingRow({entityName, platform::Predicate::equal(key, value), {}});
}

// False means either no match or a failed fetch, so the save loops go on to insert an item whose
// check could not be run.
bool CoreDataUtil::hasMatchingRow(const platform::FetchRequest& request) {
    auto rows = fetch(request);
    if (!rows) {
        printLine("error executing fetch request: " + rows.error().localizedDescription());
        return false;
    }
    return !rows.value().empty();
}

} // namespace orvo
