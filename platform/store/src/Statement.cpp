/*
 * Wraps SQLite's C calls for the store: preparing, binding, stepping and reading columns, with
 * failures turned into StoreError. A Statement is prepared, has its values bound, is stepped until
 * it stops giving rows, and finalizes itself when destroyed. It does not own the connection, which
 * must outlive it. bind() and column() are the two halves of one mapping and must change together.
 */
#include "Statement.hpp"

#include <utility>

namespace platform {

StoreError sqliteError(sqlite3* db, int rc, const std::string& what) {
    // Extended codes keep the primary code in the low byte: 266, a read error, gives 10,
    // SQLITE_IOERR. The full code still goes into userInfo.
    auto primary = rc & 0xff;
    auto code = StoreError::Code::sqlite;
    if (primary == SQLITE_NOTADB) {
        code = StoreError::Code::notADatabase;
    } else if (primary == SQLITE_CORRUPT) {
        code = StoreError::Code::corrupt;
    } else if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
               primary == SQLITE_FULL || primary == SQLITE_PERM) {
        code = StoreError::Code::io;
    }
    // The connection is null when SQLite could not allocate one; the text then comes from the code
    // alone. Otherwise the message is that of the latest call, so call this before using the
    // connection again.
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return StoreError{code, what + ": " + message, {{"NSSQLiteErrorDomain", std::to_string(rc)}}};
}

StoreResult<Statement> Statement::prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return sqliteError(db, rc, "Could not prepare a statement");
    }
    return Statement(db, statement);
}

// The source is left with null, which finalize ignores, so the statement is finalized just once.
Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

int Statement::bind(int index, const AttributeValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement_, index, *i);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement_, index, *d);
    }
    if (const auto* b = std::get_if<bool>(&value)) {
        return sqlite3_bind_int(statement_, index, *b ? 1 : 0);
    }
    if (const auto* date = std::get_if<Date>(&value)) {
        return sqlite3_bind_double(statement_, index, date->timeIntervalSince1970);
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive this call.
        return sqlite3_bind_text(statement_, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(statement_, index);
}

int Statement::step() {
    return sqlite3_step(statement_);
}

int Statement::reset() {
    sqlite3_clear_bindings(statement_);
    return sqlite3_reset(statement_);
}

std::string Statement::text(int index) const {
    // The text must be fetched before its byte count, as the fetch may convert the value and
    // change its length.
    const auto* bytes = sqlite3_column_text(statement_, index);
    if (bytes == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(bytes),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)));
}

AttributeValue Statement::column(int index, AttributeType type) const {
    // Tested first, because the typed reads below would turn NULL into 0 and lose the difference.
    if (sqlite3_column_type(statement_, index) == SQLITE_NULL) {
        return {};
    }
    switch (type) {
    case AttributeType::string:
        return text(index);
    case AttributeType::integer16:
    case AttributeType::integer32:
    case AttributeType::integer64:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement_, index));
    case AttributeType::doubleType:
        return sqlite3_column_double(statement_, index);
    case AttributeType::date:
        return Date{sqlite3_column_double(statement_, index)};
    case AttributeType::boolean:
        return sqlite3_column_int64(statement_, index) != 0;
    }
    return {};
}

// Runs every statement in the text in turn and stops at the first error.
StoreFailure execute(sqlite3* db, const std::string& sql, const std::string& what) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // sqliteError() takes its message from the connection, so this copy can go at once.
    sqlite3_free(message);
    if (rc != SQLITE_OK) {
        return sqliteError(db, rc, what);
    }
    return std::nullopt;
}

std::string quoted(const std::string& identifier) {
    std::string text = "\"";
    for (char c : identifier) {
        text += c;
        // An inner quote is doubled, so a"b becomes "a""b" and cannot end the identifier early.
        if (c == '"') {
            text += '"';
        }
    }
    return text + "\"";
}

} // namespace platform
