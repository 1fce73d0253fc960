#pragma once

#include "kits/graphql/QueryOperation.hpp"
#include "kits/graphql/ResultMap.hpp"
#include "kits/graphql/Selection.hpp"
#include "kits/graphql/detail/BumpBlocks.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kits::graphql {

struct FieldPlan;
struct FieldPlanSlot;
class FieldPlans;

// An in-memory store of response objects as flat records. Each object is one record, found by its
// path from the query root (the root record, then field by field and list index by list index); a
// field is stored under its name with its argument values, so the same field with other arguments
// (another page) is another field. Objects and lists of objects are references to their records, so
// results of different queries that reach the same object merge into one record.
class NormalizedCache {
public:
    NormalizedCache() = default;
    NormalizedCache(const NormalizedCache&) = delete;
    NormalizedCache& operator=(const NormalizedCache&) = delete;
    ~NormalizedCache() { clear(); }

    // Stores every field that `selections` read into `data` (a query's root result map).
    void write(const ResultMap& data, const Selections& selections, const Variables& variables);

    // The query's whole result, when every field its selections read is in the store; else nothing.
    std::optional<ResultMap> read(const Selections& selections, const Variables& variables) const;

    void clear();
    std::size_t recordCount() const { return records_.size(); }

private:
    using RecordId = std::size_t;
    struct Reference {
        RecordId record;
    };
    using ReferenceList = std::vector<std::optional<RecordId>>;
    // A field the answer left out: fetched, and read back as no entry.
    struct Missing {};
    // A scalar (or a value stored whole) is the answer's own: an entry of a map its record holds.
    struct Scalar {
        const Value* value;
    };
    using CacheValue = std::variant<Scalar, Reference, ReferenceList, Missing>;
    struct Field {
        std::string_view key; // one of keys_
        CacheValue value;
    };
    // A record has a few fields: a list searched in order costs less than a tree of them. The
    // fields of all records live side by side in a few large blocks, which are given back together.
    // A record holds the maps its scalars live in (one reference for all its fields): the map it
    // was last written from, and the earlier ones a field still lives in.
    struct Record {
        Field* fields = nullptr;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
        ResultMap source;
        std::vector<ResultMap> earlier;
    };

    // `map`, about to be written into `record`, held by it.
    void hold(RecordId record, const ResultMap& map);
    // Lets go of the earlier maps no field of `record` lives in any more.
    void dropUnheld(RecordId record);
    // `key`, kept among the store's names of fields.
    std::string_view keep(std::string_view key);
    // The store's name of the field of `slot`, kept once per write (the variables are the write's).
    std::string_view keyOf(const FieldPlanSlot& slot, const Variables& variables);
    // A new record with room for `capacity` fields.
    RecordId newRecord(std::size_t capacity);
    // Room for `count` fields, not yet constructed, that stays where it is while records are added.
    Field* takeFields(std::size_t count);
    // The slot of `field` in `record`, added (as missing) when the record has none; `cursor` is
    // where the next field of the same walk over the record is looked for first.
    CacheValue& slotOf(RecordId record, const FieldSelection& field, const Variables& variables,
                       std::size_t& cursor);
    // Writes `map` into `record` with the table flattened for the map's type, or walks the table.
    // `from`: the slot of the plan the object is read under, if any.
    void writeObject(RecordId record, const ResultMap& map, const Selections& selections,
                     const Variables& variables, FieldPlans& plans, const FieldPlanSlot* from);
    void writeNewRecord(RecordId record, const ResultMap& map, const FieldPlan& plan,
                        const Variables& variables, FieldPlans& plans);
    void walkObject(RecordId record, const ResultMap& map, const Selections& selections,
                    const Variables& variables, FieldPlans& plans, std::size_t& cursor,
                    std::size_t& entryCursor);
    // `value` is an entry of the map the record of `slot` holds.
    void writeField(CacheValue& slot, const FieldSelection& field, const Value& value,
                    const Variables& variables, FieldPlans& plans, const FieldPlanSlot* from = nullptr);
    bool readObject(RecordId record, const Selections& selections, const Variables& variables,
                    ResultMap& out) const;
    bool readField(const Record& record, const FieldSelection& field, const Variables& variables,
                   ResultMap& out) const;

    // Record 0 is the query root. A deque: it grows without moving or copying what it holds.
    std::deque<Record> records_;
    detail::BumpBlocks blocks_;
    // The store's names of the fields, each kept once: a record's field refers to its name.
    std::set<std::string, std::less<>> keys_;
};

// The store's name of a field: "name", or "name(arg:value,...)" with the arguments sorted by name
// and each variable replaced by its value (null when the operation does not give it).
std::string cacheFieldKey(const FieldSelection& field, const Variables& variables);

} // namespace kits::graphql
