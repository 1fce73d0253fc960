#pragma once

#include "platform/store/FetchRequest.hpp"
#include "platform/store/ManagedObject.hpp"
#include "platform/store/StoreError.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class SqliteStore;

/// A scratch pad over one store: objects are inserted, changed and deleted in memory and
/// written together by save(). Fetches see the pending changes (an inserted object that matches
/// is answered, a deleted one is not). Main thread only.
class ManagedObjectContext {
public:
    /// A context without a store answers every insert, fetch and save with a `noStore` error.
    ManagedObjectContext(std::shared_ptr<const ManagedObjectModel> model, std::shared_ptr<SqliteStore> store);
    ~ManagedObjectContext();
    ManagedObjectContext(const ManagedObjectContext&) = delete;
    ManagedObjectContext& operator=(const ManagedObjectContext&) = delete;

    const ManagedObjectModel& model() const { return *model_; }
    bool hasStore() const { return store_ != nullptr; }

    /// The entity of that name, or an `unknownEntity` error.
    StoreResult<const EntityDescription*> entityForName(const std::string& name) const;

    /// A new object of the entity, every attribute absent, pending until the next save.
    StoreResult<ManagedObjectPtr> insertNewObject(const std::string& entityName);
    StoreResult<std::vector<ManagedObjectPtr>> fetch(const FetchRequest& request);
    /// Marks the object for deletion at the next save (an unsaved insert is simply dropped).
    void deleteObject(const ManagedObjectPtr& object);

    bool hasChanges() const;
    /// Writes every pending insert, change and deletion in one transaction. On failure nothing
    /// is written and the changes stay pending.
    StoreFailure save();

private:
    friend class ManagedObject;
    friend class PersistentContainer;
    void attachStore(std::shared_ptr<SqliteStore> store) { store_ = std::move(store); }
    void noteUpdated(ManagedObject& object);

    StoreFailure checkRequest(const EntityDescription& entity, const FetchRequest& request) const;
    ManagedObjectPtr registeredObject(const EntityDescription& entity, std::int64_t primaryKey);
    void addPendingMatches(const EntityDescription& entity, const FetchRequest& request,
                           std::vector<ManagedObjectPtr>& objects) const;

    std::shared_ptr<const ManagedObjectModel> model_;
    std::shared_ptr<SqliteStore> store_;
    using RowKey = std::pair<const EntityDescription*, std::int64_t>;
    std::map<RowKey, std::weak_ptr<ManagedObject>> registered_; // saved rows
    std::vector<ManagedObjectPtr> inserted_;                    // in insertion order
    std::vector<ManagedObjectPtr> updated_;
    std::vector<ManagedObjectPtr> deleted_;
};

} // namespace platform
