#pragma once

#include "kits/graphql/QueryOperation.hpp"
#include "kits/graphql/ResultMap.hpp"
#include "kits/graphql/Selection.hpp"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kits::graphql {

// An in-memory store of response objects as flat records. Each object is one record, found by its
// path from the query root (the root record, then field by field and list index by list index); a
// field is stored under its name with its argument values, so the same field with other arguments
// (another page) is another field. Objects and lists of objects are references to their records, so
// results of different queries that reach the same object merge into one record.
class NormalizedCache {
public:
    // Stores every field that `selections` read into `data` (a query's root result map).
    void write(const ResultMap& data, const Selections& selections, const Variables& variables);

    // The query's whole result, when every field its selections read is in the store; else nothing.
    std::optional<ResultMap> read(const Selections& selections, const Variables& variables) const;

    void clear() { records_.clear(); }
    std::size_t recordCount() const { return records_.size(); }

private:
    using RecordId = std::size_t;
    struct Reference {
        RecordId record;
    };
    using ReferenceList = std::vector<std::optional<RecordId>>;
    // A field the answer left out: fetched, and read back as no entry.
    struct Missing {};
    // A scalar (or a value stored whole) is the answer's own, shared with the map it came in.
    using SharedValue = std::shared_ptr<const Value>;
    using CacheValue = std::variant<SharedValue, Reference, ReferenceList, Missing>;
    struct Field {
        std::string key;
        CacheValue value;
    };
    // A record has a few fields: a list searched in order costs less than a tree of them.
    using Record = std::vector<Field>;

    // A new record with room for the fields `selections` read.
    RecordId newRecord(const Selections& selections);
    CacheValue& slotOf(Record& record, const FieldSelection& field, const Variables& variables);
    void writeObject(RecordId record, const ResultMap& map, const Selections& selections,
                     const Variables& variables);
    void writeField(CacheValue& slot, const FieldSelection& field, const ResultMap& owner, const Value& value,
                    const Variables& variables);
    bool readObject(RecordId record, const Selections& selections, const Variables& variables,
                    ResultMap& out) const;
    bool readField(const Record& record, const FieldSelection& field, const Variables& variables,
                   ResultMap& out) const;

    // Record 0 is the query root. A deque: a record stays where it is while others are added.
    std::deque<Record> records_;
};

// The store's name of a field: "name", or "name(arg:value,...)" with the arguments sorted by name
// and each variable replaced by its value (null when the operation does not give it).
std::string cacheFieldKey(const FieldSelection& field, const Variables& variables);

} // namespace kits::graphql
