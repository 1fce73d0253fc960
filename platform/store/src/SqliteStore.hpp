#pragma once

#include "platform/store/FetchRequest.hpp"
#include "platform/store/ManagedObjectModel.hpp"
#include "platform/store/StoreError.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

struct StoreRow {
    std::int64_t primaryKey = 0;
    std::vector<AttributeValue> values; // one per attribute, in declaration order
};

/// The writes of one save, applied in one transaction: inserts (in order), updates, deletes.
struct StoreChanges {
    struct Write {
        const EntityDescription* entity = nullptr;
        std::int64_t primaryKey = 0; // updates and deletes
        const std::vector<AttributeValue>* values = nullptr;
    };
    std::vector<Write> inserts;
    std::vector<Write> updates;
    std::vector<Write> deletes;
};

/// One SQLite file holding a table per entity (key column "Z_PK", one column per attribute) and
/// a metadata table naming the model it was made for. WAL journal.
class SqliteStore {
public:
    /// Opens or creates the store at `url`. A file that is not a database, is damaged, or was
    /// made for another model is set aside (renamed with a ".corrupt" or ".incompatible" suffix,
    /// one diagnostic line on stderr) and a new store is made in its place.
    static StoreResult<std::shared_ptr<SqliteStore>> open(const std::filesystem::path& url,
                                                          const ManagedObjectModel& model);
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& url() const { return url_; }

    /// The rows of the request's entity that match, sorted by the descriptors and then by key.
    /// The request must have been checked against the entity.
    StoreResult<std::vector<StoreRow>> fetch(const EntityDescription& entity, const FetchRequest& request);
    /// Applies the changes atomically; answers the new keys of the inserts, in order.
    StoreResult<std::vector<std::int64_t>> save(const StoreChanges& changes);

private:
    SqliteStore(std::filesystem::path url, sqlite3* db) : url_(std::move(url)), db_(db) {}
    static StoreResult<std::shared_ptr<SqliteStore>> openOnce(const std::filesystem::path& url,
                                                              const ManagedObjectModel& model);
    StoreFailure prepareSchema(const ManagedObjectModel& model);
    StoreFailure createTables(const ManagedObjectModel& model, const std::string& signature);
    StoreFailure applyChanges(const StoreChanges& changes, std::vector<std::int64_t>& newKeys);

    std::filesystem::path url_;
    sqlite3* db_;
};

} // namespace platform
