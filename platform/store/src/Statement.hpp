#pragma once

#include "platform/store/AttributeValue.hpp"
#include "platform/store/StoreError.hpp"

#include <sqlite3.h>

#include <string>

namespace platform {

/// The StoreError for an SQLite result code, with the connection's message.
StoreError sqliteError(sqlite3* db, int rc, const std::string& what);

/// One prepared statement. Values are only ever bound, never spliced into the SQL text.
class Statement {
public:
    static StoreResult<Statement> prepare(sqlite3* db, const std::string& sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    /// Binds a value to the 1-based parameter `index`.
    int bind(int index, const AttributeValue& value);
    /// sqlite3_step: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    int reset();
    /// Reads column `index` as a value of `type` (NULL gives absent).
    AttributeValue column(int index, AttributeType type) const;
    std::string text(int index) const;

private:
    Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    sqlite3* db_;
    sqlite3_stmt* statement_;
};

/// Runs SQL that answers no rows; an error names `what`.
StoreFailure execute(sqlite3* db, const std::string& sql, const std::string& what);

/// A quoted SQL identifier. Names come from the declared model, which admits only letters,
/// digits and "_", so quoting is a second line of defence.
std::string quoted(const std::string& identifier);

} // namespace platform
