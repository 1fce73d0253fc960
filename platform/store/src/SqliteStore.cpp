/*
 * Opens the SQLite file behind a store and brings its tables in line with the model. open() makes
 * the folder and calls openOnce(), which connects and runs prepareSchema(): integrity check, look
 * at the existing tables, signature comparison, journal settings, then createTables() in a
 * transaction. Errors that condemn the file itself make open() rename it and try once more with an
 * empty path. The connection belongs to the SqliteStore object and is closed by its destructor.
 */
#include "SqliteStore.hpp"

#include "Statement.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <system_error>

namespace platform {

namespace {

// Must agree with Statement::bind and Statement::column: dates travel as doubles, booleans as 0 or
// 1.
const char* columnType(AttributeType type) {
    switch (type) {
    case AttributeType::string:
        return "TEXT";
    case AttributeType::doubleType:
    case AttributeType::date:
        return "REAL";
    default:
        return "INTEGER";
    }
}

StoreError corruptError(const std::string& detail) {
    return StoreError{StoreError::Code::corrupt, "The store file is damaged: " + detail, {}};
}

// Answers the single text of a one-row statement (a PRAGMA), or its error.
StoreResult<std::string> singleText(sqlite3* db, const std::string& sql, const std::string& what) {
    auto statement = Statement::prepare(db, sql);
    if (!statement) {
        return statement.error();
    }
    int rc = statement.value().step();
    if (rc == SQLITE_ROW) {
        return statement.value().text(0);
    }
    // No row gives an empty string, so a metadata table that lacks its schema row differs from the
    // signature of a model with entities.
    if (rc == SQLITE_DONE) {
        return std::string();
    }
    return sqliteError(db, rc, what);
}

// Only errors about the file's content count. An io or general SQLite error, such as a full disk
// or a locked file, leaves the file in place and goes back to the caller.
bool setsAside(const StoreError& error) {
    return error.code == StoreError::Code::notADatabase || error.code == StoreError::Code::corrupt ||
           error.code == StoreError::Code::incompatibleModel;
}

// Moves the store file and its journal files out of the way under a suffix naming the reason.
bool setAside(const std::filesystem::path& url, const StoreError& error) {
    std::string suffix = error.code == StoreError::Code::incompatibleModel ? ".incompatible" : ".corrupt";
    std::error_code ec;
    std::filesystem::path moved = url.string() + suffix;
    std::filesystem::rename(url, moved, ec);
    if (ec) {
        return false;
    }
    // The journals keep the pairing SQLite expects, as in "a.sqlite.corrupt-wal" beside
    // "a.sqlite.corrupt". Left behind, they would lie next to the new store, which has the old
    // name.
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path file = url.string() + journal;
        std::error_code ignored;
        if (std::filesystem::exists(file, ignored)) {
            std::filesystem::rename(file, std::filesystem::path(moved.string() + journal), ignored);
        }
    }
    std::fprintf(stderr, "Store %s could not be used (%s); set aside as %s and made anew.\n", url.c_str(),
                 error.description.c_str(), moved.filename().c_str());
    return true;
}

} // namespace

StoreResult<std::shared_ptr<SqliteStore>> SqliteStore::open(const std::filesystem::path& url,
                                                            const ManagedObjectModel& model) {
    std::error_code ec;
    std::filesystem::create_directories(url.parent_path(), ec);
    if (ec) {
        return StoreError{StoreError::Code::io,
                          "Could not create the store folder: " + ec.message(),
                          {{"NSFilePath", url.parent_path().string()}}};
    }
    auto store = openOnce(url, model);
    // The failed attempt has already closed its connection when the file is renamed. If the rename
    // fails, the first error is what the caller gets.
    if (!store && setsAside(store.error()) && setAside(url, store.error())) {
        store = openOnce(url, model);
    }
    return store;
}

StoreResult<std::shared_ptr<SqliteStore>> SqliteStore::openOnce(const std::filesystem::path& url,
                                                                const ManagedObjectModel& model) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(url.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. Its message must be read
        // before the close.
        auto error = sqliteError(db, rc, "Could not open the store");
        sqlite3_close(db);
        error.userInfo["NSFilePath"] = url.string();
        return error;
    }
    // From here the store owns the connection, so the failure return below closes it too.
    std::shared_ptr<SqliteStore> store(new SqliteStore(url, db));
    if (auto failure = store->prepareSchema(model)) {
        failure->userInfo["NSFilePath"] = url.string();
        return *failure;
    }
    return store;
}

SqliteStore::~SqliteStore() {
    sqlite3_close(db_);
}

StoreFailure SqliteStore::prepareSchema(const ManagedObjectModel& model) {
    // Read-only checks come first, so that a file set aside is left as it was found.
    auto check = singleText(db_, "PRAGMA quick_check", "Could not check the store");
    if (!check) {
        return check.error();
    }
    // A sound file answers the single row "ok"; otherwise the first row describes a problem and
    // becomes the error's detail.
    if (check.value() != "ok") {
        return corruptError(check.value());
    }
    auto tables = Statement::prepare(db_, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables) {
        return tables.error();
    }
    bool hasMetadata = false;
    bool hasOtherTables = false;
    int rc;
    while ((rc = tables.value().step()) == SQLITE_ROW) {
        auto name = tables.value().text(0);
        hasMetadata = hasMetadata || name == "Z_METADATA";
        // Tables starting with "sqlite_" are SQLite's own and do not mark the file as foreign. A
        // new, empty file leaves both flags false and goes on to table creation.
        hasOtherTables = hasOtherTables || (name != "Z_METADATA" && name.rfind("sqlite_", 0) != 0);
    }
    if (rc != SQLITE_DONE) {
        return sqliteError(db_, rc, "Could not read the store");
    }
    auto signature = model.schemaSignature();
    if (hasMetadata) {
        auto stored =
            singleText(db_, "SELECT value FROM Z_METADATA WHERE key = 'schema'", "Could not read the store");
        if (!stored) {
            return stored.error();
        }
        if (stored.value() != signature) {
            return StoreError{
                StoreError::Code::incompatibleModel, "The store was made for another model", {}};
        }
    } else if (hasOtherTables) {
        // Tables without Z_METADATA mean some other program's database, which must not get our
        // tables added.
        return StoreError{StoreError::Code::incompatibleModel, "The store was not made by this app", {}};
    }
    // The journal mode has to be set before BEGIN, since SQLite cannot switch to WAL inside a
    // transaction.
    auto mode = singleText(db_, "PRAGMA journal_mode=WAL", "Could not set the store's journal");
    if (!mode) {
        return mode.error();
    }
    // With WAL, NORMAL keeps the file consistent through a crash; only the last commits may be lost
    // to a power cut, which a cache can afford.
    if (auto failure = execute(db_, "PRAGMA synchronous=NORMAL", "Could not set the store's journal")) {
        return failure;
    }
    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
    // through the table creation.
    if (auto failure = execute(db_, "BEGIN IMMEDIATE", "Could not write the store")) {
        return failure;
    }
    auto failure = createTables(model, signature);
    execute(db_, failure ? "ROLLBACK" : "COMMIT", "Could not write the store");
    return failure;
}

// Runs inside the transaction begun by prepareSchema(). For a store that already matches, the
// CREATE statements change nothing and the signature is rewritten with the same value.
StoreFailure SqliteStore::createTables(const ManagedObjectModel& model, const std::string& signature) {
    std::string sql = "CREATE TABLE IF NOT EXISTS Z_METADATA (key TEXT PRIMARY KEY, value TEXT);";
    for (const auto& entity : model.entities()) {
        // An entity Note with a string title and a date made gives: CREATE TABLE IF NOT EXISTS
        // "Note" ("Z_PK" INTEGER PRIMARY KEY, "title" TEXT, "made" REAL);
        sql += "CREATE TABLE IF NOT EXISTS " + quoted(entity.name()) + " (\"Z_PK\" INTEGER PRIMARY KEY";
        for (const auto& attribute : entity.attributes()) {
            sql += ", " + quoted(attribute.name) + " " + columnType(attribute.type);
        }
        sql += ");";
    }
    // The text holds several statements, so it needs execute(); Statement::prepare would compile
    // just the first.
    if (auto failure = execute(db_, sql, "Could not create the store's tables")) {
        return failure;
    }
    auto write =
        Statement::prepare(db_, "INSERT OR REPLACE INTO Z_METADATA (key, value) VALUES ('schema', ?)");
    if (!write) {
        return write.error();
    }
    write.value().bind(1, signature);
    int rc = write.value().step();
    return rc == SQLITE_DONE ? std::nullopt : StoreFailure(sqliteError(db_, rc, "Could not write the store"));
}

} // namespace platform
