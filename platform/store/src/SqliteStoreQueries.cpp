// Reading and writing rows: every value is a bound parameter; identifiers come from the model.
#include "SqliteStore.hpp"

#include "Statement.hpp"

#include <sqlite3.h>

#include <optional>

namespace platform {

namespace {

// The key comes first and the attributes follow in declaration order; fetch() reads the columns by
// these positions.
std::string columnList(const EntityDescription& entity) {
    std::string text = "\"Z_PK\"";
    for (const auto& attribute : entity.attributes()) {
        text += ", " + quoted(attribute.name);
    }
    return text;
}

// The WHERE clause for the predicate, and the values to bind in order.
std::string whereClause(const FetchRequest& request, std::vector<AttributeValue>& bound) {
    // No predicate, or one without terms, matches every row.
    if (!request.predicate || request.predicate->terms.empty()) {
        return "";
    }
    std::string text = " WHERE ";
    for (const auto& term : request.predicate->terms) {
        if (&term != &request.predicate->terms.front()) {
            text += " AND ";
        }
        // In SQL "= NULL" is never true, so an absent value needs IS NULL. It takes no parameter:
        // for a = 5, b absent, c = 7 the text has two marks and bound holds 5 and 7.
        if (std::holds_alternative<std::monostate>(term.value)) {
            text += quoted(term.key) + " IS NULL";
        } else {
            text += quoted(term.key) + " = ?";
            bound.push_back(term.value);
        }
    }
    return text;
}

// The key closes the list, which uses up the trailing comma and settles ties, so equal rows come
// in a stable order. Without descriptors the rows are sorted by key alone.
std::string orderClause(const FetchRequest& request) {
    std::string text = " ORDER BY ";
    for (const auto& sort : request.sortDescriptors) {
        text += quoted(sort.key) + (sort.ascending ? " ASC, " : " DESC, ");
    }
    return text + "\"Z_PK\" ASC";
}

// Binds the values first and the key after them, so the SQL must place its marks in that order. An
// update of two attributes uses parameters 1 and 2 for the values and 3 for the key; a delete has
// no values, so its key is parameter 1. A write that matches no row still counts as success.
StoreFailure runWrite(sqlite3* db, const std::string& sql, const std::vector<AttributeValue>* values,
                      std::optional<std::int64_t> primaryKey) {
    auto statement = Statement::prepare(db, sql);
    if (!statement) {
        return statement.error();
    }
    int index = 1;
    if (values != nullptr) {
        for (const auto& value : *values) {
            statement.value().bind(index++, value);
        }
    }
    if (primaryKey) {
        statement.value().bind(index, *primaryKey);
    }
    int rc = statement.value().step();
    return rc == SQLITE_DONE ? std::nullopt : StoreFailure(sqliteError(db, rc, "Could not save"));
}

} // namespace

StoreResult<std::vector<StoreRow>> SqliteStore::fetch(const EntityDescription& entity,
                                                      const FetchRequest& request) {
    std::vector<AttributeValue> bound;
    // whereClause() fills bound while the text is built, so the values can be bound only
    // afterwards.
    std::string sql = "SELECT " + columnList(entity) + " FROM " + quoted(entity.name()) +
                      whereClause(request, bound) + orderClause(request);
    auto statement = Statement::prepare(db_, sql);
    if (!statement) {
        return statement.error();
    }
    for (std::size_t i = 0; i < bound.size(); ++i) {
        statement.value().bind(static_cast<int>(i + 1), bound[i]);
    }
    std::vector<StoreRow> rows;
    const auto& attributes = entity.attributes();
    int rc;
    while ((rc = statement.value().step()) == SQLITE_ROW) {
        StoreRow row;
        // Z_PK is the table's rowid and cannot be NULL, so the variant holds an integer and
        // std::get does not throw.
        row.primaryKey = std::get<std::int64_t>(statement.value().column(0, AttributeType::integer64));
        row.values.reserve(attributes.size());
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            // Column 0 is the key, so attribute i sits in column i + 1.
            row.values.push_back(statement.value().column(static_cast<int>(i + 1), attributes[i].type));
        }
        rows.push_back(std::move(row));
    }
    // An error partway discards the rows read so far; the caller never sees a partial result.
    if (rc != SQLITE_DONE) {
        return sqliteError(db_, rc, "Could not fetch " + entity.name());
    }
    return rows;
}

StoreResult<std::vector<std::int64_t>> SqliteStore::save(const StoreChanges& changes) {
    if (auto failure = execute(db_, "BEGIN IMMEDIATE", "Could not save")) {
        return *failure;
    }
    std::vector<std::int64_t> newKeys;
    // The failure already carries its SQLite message, so the ROLLBACK cannot overwrite it.
    if (auto failure = applyChanges(changes, newKeys)) {
        execute(db_, "ROLLBACK", "rollback");
        return *failure;
    }
    if (auto failure = execute(db_, "COMMIT", "Could not save")) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN on this connection
        // would then fail.
        execute(db_, "ROLLBACK", "rollback");
        return *failure;
    }
    return newKeys;
}

// Stops at the first failure and leaves the undoing to save(), which also drops the keys gathered
// so far. Each insert or update must supply one value per attribute, in declaration order.
StoreFailure SqliteStore::applyChanges(const StoreChanges& changes, std::vector<std::int64_t>& newKeys) {
    for (const auto& insert : changes.inserts) {
        std::string columns;
        std::string marks;
        for (const auto& attribute : insert.entity->attributes()) {
            columns += (columns.empty() ? "" : ", ") + quoted(attribute.name);
            marks += marks.empty() ? "?" : ", ?";
        }
        // An entity without attributes has no columns to list, and SQLite rejects empty
        // parentheses, hence DEFAULT VALUES.
        std::string sql = columns.empty() ? "INSERT INTO " + quoted(insert.entity->name()) + " DEFAULT VALUES"
                                          : "INSERT INTO " + quoted(insert.entity->name()) + " (" + columns +
                                                ") VALUES (" + marks + ")";
        if (auto failure = runWrite(db_, sql, insert.values, std::nullopt)) {
            return failure;
        }
        // Read straight after its own insert, because the next one on this connection replaces it.
        // The rowid is the new Z_PK.
        newKeys.push_back(sqlite3_last_insert_rowid(db_));
    }
    for (const auto& update : changes.updates) {
        std::string assignments;
        for (const auto& attribute : update.entity->attributes()) {
            assignments += (assignments.empty() ? "" : ", ") + quoted(attribute.name) + " = ?";
        }
        // With no attributes there is nothing to change, and a SET without assignments would be a
        // syntax error.
        if (assignments.empty()) {
            continue;
        }
        std::string sql =
            "UPDATE " + quoted(update.entity->name()) + " SET " + assignments + " WHERE \"Z_PK\" = ?";
        if (auto failure = runWrite(db_, sql, update.values, update.primaryKey)) {
            return failure;
        }
    }
    for (const auto& removal : changes.deletes) {
        std::string sql = "DELETE FROM " + quoted(removal.entity->name()) + " WHERE \"Z_PK\" = ?";
        if (auto failure = runWrite(db_, sql, nullptr, removal.primaryKey)) {
            return failure;
        }
    }
    return std::nullopt;
}

} // namespace platform
