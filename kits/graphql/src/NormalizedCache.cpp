/*
 * Stores answers as a graph of records and rebuilds results from it. Record 0 is the root, and
 * other records are reached by reference along the path of fields, not by an identifier in the
 * data. write has each record hold its source map, because scalar fields are pointers into that
 * map, and then recurses through writeField. read follows the same tables and gives a result only
 * if every field they apply has been stored. Records, field blocks and interned keys live until
 * clear.
 */
#include "kits/graphql/NormalizedCache.hpp"

#include "FieldPlan.hpp"
#include "SameKey.hpp"

#include <algorithm>
#include <memory>
#include <new>

namespace kits::graphql {

namespace {

// The nested table of an object field or of a list-of-objects field, or nullptr for a scalar.
const Selections* objectSelections(const FieldType& type) {
    // Only one list level is looked through. The element of a list of lists is itself a list, so
    // the result is nullptr and writeField stores such a field whole as a scalar.
    const FieldType& plain = type.nullable();
    if (plain.kind() == FieldType::Kind::Object) {
        return &plain.objectSelections();
    }
    if (plain.kind() == FieldType::Kind::List) {
        const FieldType& element = plain.inner().nullable();
        if (element.kind() == FieldType::Kind::Object) {
            return &element.objectSelections();
        }
    }
    return nullptr;
}

// Returns nullptr for an absent or non-text name instead of aborting. A read calls this on the map
// it is still rebuilding, so __typename has to be read before the spreads and type cases that
// depend on it.
const std::string* storedTypename(const ResultMap& map) {
    const Value* value = map.find("__typename");
    return value == nullptr ? nullptr : std::get_if<std::string>(value);
}

bool isOneOf(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The table a fragment spread or a type case applies to an object of type `name`, or nullptr.
const Selections* appliedSelections(const Selection& selection, const std::string* name) {
    // Without a type name a spread applies nothing, while a type case falls back to its defaults.
    if (const auto* spread = std::get_if<FragmentSpreadSelection>(&selection)) {
        return name != nullptr && isOneOf(spread->fragment.possibleTypes(), *name)
                   ? &spread->fragment.selections()
                   : nullptr;
    }
    const auto& typeCase = std::get<TypeCaseSelection>(selection);
    if (name != nullptr) {
        const auto variant = typeCase.variants.find(*name);
        if (variant != typeCase.variants.end()) {
            return &variant->second;
        }
    }
    return &typeCase.defaults;
}

} // namespace

// Builds the name a field is stored under, so that different argument values get different
// entries. For example, a field `items` with first: 20 and a variable `after` that has no value
// becomes items(after:null,first:20). Writes and reads must both use this form to meet at the same
// entry.
std::string cacheFieldKey(const FieldSelection& field, const Variables& variables) {
    if (!field.arguments || field.arguments->empty()) {
        return field.name;
    }
    std::vector<std::pair<std::string, std::string>> parts;
    for (const auto& argument : *field.arguments) {
        std::string value;
        if (const auto* variable = std::get_if<VariableRef>(&argument.value)) {
            const auto given = std::find_if(variables.begin(), variables.end(),
                                            [&](const auto& entry) { return entry.first == variable->name; });
            // A variable that was not given and one given without a value both become null, and so
            // share an entry.
            value = given != variables.end() && given->second ? std::to_string(*given->second) : "null";
        } else {
            value = std::to_string(std::get<std::int64_t>(argument.value));
        }
        parts.emplace_back(argument.name, std::move(value));
    }
    // Sorted so that the order in which a table lists the arguments does not change the key.
    std::sort(parts.begin(), parts.end());
    std::string key = field.name + "(";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        key += (i == 0 ? "" : ",") + parts[i].first + ":" + parts[i].second;
    }
    return key + ")";
}

void NormalizedCache::write(const ResultMap& data, const Selections& selections, const Variables& variables) {
    // The root must be record 0, since read starts there; on an empty store the first record added
    // gets that index.
    if (records_.empty()) {
        newRecord(0);
    }
    // Each table is flattened once per type for this answer: the tables may be gone by the next.
    FieldPlans plans;
    writeObject(0, data, selections, variables, plans, nullptr);
}

// Fields are built by placement new in raw blocks, so their destructors are run by hand before the
// blocks are given up. The views and pointers handed out by the store end here.
void NormalizedCache::clear() {
    for (const auto& record : records_) {
        std::destroy(record.fields, record.fields + record.size);
    }
    records_.clear();
    blocks_.clear();
    keys_.clear();
}

// Fields keep the returned view, so it refers to the string in keys_ and not to the caller's key,
// which may be a temporary built from arguments.
std::string_view NormalizedCache::keep(std::string_view key) {
    const auto known = keys_.find(key);
    return known != keys_.end() ? *known : *keys_.emplace(key).first;
}

std::string_view NormalizedCache::keyOf(const FieldPlanSlot& slot, const Variables& variables) {
    // The remembered key depends on the variables as well as on the field. That holds because
    // plans live for one write, which has a single set of variables.
    if (!slot.storeKey) {
        const FieldSelection& field = *slot.field;
        const bool plain = !field.arguments || field.arguments->empty();
        slot.storeKey = plain ? keep(field.name) : keep(cacheFieldKey(field, variables));
    }
    return *slot.storeKey;
}

// Must run before fields are added to a new record. An empty record has no scalars pointing into
// its old source, which can simply be replaced; otherwise the old source moves to `earlier`,
// because fields that this write does not touch may still point into it. The pointers rely on the
// copy kept here sharing storage with the map being written.
void NormalizedCache::hold(RecordId id, const ResultMap& map) {
    Record& record = records_[id];
    if (record.source.sharesStorageWith(map)) {
        return;
    }
    if (record.size > 0) {
        record.earlier.push_back(std::move(record.source));
    }
    record.source = map;
}

// Releases earlier maps that no scalar of the record points into. If the first answer gave fields
// a and b and the second rewrites only a, b still keeps the first map alive; once b is rewritten
// too, that map goes. It therefore has to run after the fields are written.
void NormalizedCache::dropUnheld(RecordId id) {
    Record& record = records_[id];
    const auto unheld = [&](const ResultMap& map) {
        return std::none_of(record.fields, record.fields + record.size, [&](const Field& field) {
            const auto* scalar = std::get_if<Scalar>(&field.value);
            return scalar != nullptr && map.holds(*scalar->value);
        });
    };
    record.earlier.erase(std::remove_if(record.earlier.begin(), record.earlier.end(), unheld),
                         record.earlier.end());
}

// With a capacity of 0 the record gets its field space at its first write. Callers keep the index
// or a field pointer across this call, not a reference to a Record, since records_ itself grows
// here.
NormalizedCache::RecordId NormalizedCache::newRecord(std::size_t capacity) {
    records_.push_back(Record{
        capacity > 0 ? takeFields(capacity) : nullptr, 0, static_cast<std::uint32_t>(capacity), {}, {}});
    return records_.size() - 1;
}

// Returns raw space without constructed fields; the caller constructs them and records the
// capacity.
NormalizedCache::Field* NormalizedCache::takeFields(std::size_t count) {
    void* place = blocks_.tryTake(count * sizeof(Field), alignof(Field));
    if (place == nullptr) {
        // Blocks grow with the store, up to a size the heap keeps for the next one; a field is
        // constructed when its record takes it.
        const std::size_t blockFields = std::clamp<std::size_t>(records_.size() * 4, 64, 4096);
        // With 10 records a block has room for 64 fields, with 500 for 2000, and from 1024 on for
        // 4096. A larger request gets a block of its own size, so the second attempt has enough
        // room.
        blocks_.addBlock(std::max(blockFields, count) * sizeof(Field));
        place = blocks_.tryTake(count * sizeof(Field), alignof(Field));
    }
    return static_cast<Field*>(place);
}

// A field without arguments is stored under its name: it is looked for by that name, with no key
// built. A walk meets a record's fields in the order it stored them: the one after the last found
// is tried first.
NormalizedCache::CacheValue& NormalizedCache::slotOf(RecordId id, const FieldSelection& field,
                                                     const Variables& variables, std::size_t& cursor) {
    // Returns the value stored for the field, adding a Missing one if there is none. The reference
    // holds until this record next grows, so a caller finishes with one slot before it asks for
    // another.
    const bool plain = !field.arguments || field.arguments->empty();
    std::string built = plain ? std::string() : cacheFieldKey(field, variables);
    const std::string& key = plain ? field.name : built;
    Record& record = records_[id];
    if (cursor < record.size && sameKey(record.fields[cursor].key, key)) {
        return record.fields[cursor++].value;
    }
    Field* const end = record.fields + record.size;
    Field* const found =
        std::find_if(record.fields, end, [&](const Field& f) { return sameKey(f.key, key); });
    if (found != end) {
        // The cursor moves past the match, so a walk in stored order finds its next field at the
        // first comparison.
        cursor = static_cast<std::size_t>(found - record.fields) + 1;
        return found->value;
    }
    // Capacity goes from 0 to 4, then doubles.
    if (record.size == record.capacity) {
        const std::size_t capacity = std::max<std::size_t>(4, std::size_t{record.capacity} * 2);
        Field* larger = takeFields(capacity);
        // The new space holds no objects yet, so the fields are move-constructed into it and the
        // old ones destroyed. The old space stays in its block until clear.
        std::uninitialized_move(record.fields, end, larger);
        std::destroy(record.fields, end);
        record.fields = larger;
        record.capacity = static_cast<std::uint32_t>(capacity);
    }
    // The key is interned because `key` may refer to the local string built above. The size grows
    // only after the field is constructed, so the destroying loops do not meet a raw slot.
    Field* added = new (record.fields + record.size) Field{keep(key), Missing{}};
    cursor = ++record.size;
    return added->value;
}

namespace {

// The entry under `key` in `map`, looked for first where the last one found was followed.
const Value* entryOf(const ResultMap& map, std::string_view key, std::size_t& cursor) {
    // writeField may keep the address of the value found here, so the pointer must lead into the
    // map's own entries. A failed search leaves the cursor where it was.
    const auto entries = map.entries();
    if (cursor < entries.size() && sameKey(entries[cursor].key, key)) {
        return &entries[cursor++].value;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (sameKey(entries[i].key, key)) {
            cursor = i + 1;
            return &entries[i].value;
        }
    }
    return nullptr;
}

} // namespace

// A record written for the first time takes the flattened table's fields in order, with no search
// (their keys are distinct unless an alias makes two of them one field of the store), and is filled
// member by member from the map, whose entries come in the same order.
void NormalizedCache::writeObject(RecordId id, const ResultMap& map, const Selections& selections,
                                  const Variables& variables, FieldPlans& plans, const FieldPlanSlot* from) {
    // Picks one of three ways to write the object: a walk of the table itself, a direct fill of an
    // empty record, or a slot-by-slot update of a record that already has fields.
    const std::string* name = storedTypename(map);
    const FieldPlan* plan = plans.planFor(
        selections, name != nullptr ? std::optional<std::string_view>(*name) : std::nullopt, from);
    std::size_t cursor = 0;
    std::size_t entryCursor = 0;
    hold(id, map);
    // A null plan means the table needs a type name that the object lacks. An ambiguous plan
    // cannot stand for all reads of a repeated key. In both cases the table is followed selection
    // by selection.
    if (plan == nullptr || plan->ambiguous) {
        // Room is reserved for the whole table at once, so that the walk does not begin with a
        // series of small enlargements.
        if (records_[id].capacity == 0) {
            Record& record = records_[id];
            record.capacity = static_cast<std::uint32_t>(fieldCountBound(selections));
            record.fields = takeFields(record.capacity);
        }
        walkObject(id, map, selections, variables, plans, cursor, entryCursor);
    } else if (records_[id].size == 0 && !plan->aliased) {
        writeNewRecord(id, map, *plan, variables, plans);
    } else {
        // Also taken by a new record with aliases: if a and b both alias the field `name`, slotOf
        // leads both to one stored field, where a direct fill would create two.
        for (const auto& planned : plan->slots) {
            CacheValue& slot = slotOf(id, *planned.field, variables, cursor);
            if (const Value* value = entryOf(map, planned.key, entryCursor)) {
                writeField(slot, *planned.field, *value, variables, plans);
            } else {
                // Marks the field as asked for but absent from the answer. A later read then
                // succeeds without the key, where a field that was never stored makes it fail.
                slot = Missing{};
            }
        }
    }
    if (!records_[id].earlier.empty()) {
        dropUnheld(id);
    }
}

// Lays out the fields so that field i belongs to plan slot i, which lets the index found for an
// entry address the field directly. The record must be empty and the plan free of aliases and
// ambiguity, as writeObject checks.
void NormalizedCache::writeNewRecord(RecordId id, const ResultMap& map, const FieldPlan& plan,
                                     const Variables& variables, FieldPlans& plans) {
    Record& record = records_[id];
    if (record.capacity < plan.slots.size()) {
        record.fields = takeFields(plan.slots.size());
        record.capacity = static_cast<std::uint32_t>(plan.slots.size());
    }
    // All fields start as Missing, so those the map has no entry for need no second pass.
    for (const auto& planned : plan.slots) {
        new (record.fields + record.size) Field{keyOf(planned, variables), Missing{}};
        ++record.size;
    }
    // Writing a field only adds records after this one: its fields stay where they are.
    Field* const fields = record.fields;
    std::size_t hint = 0;
    // If the entries follow the plan, the hint is right each time: slot 0, then 1, and so on.
    // Entries the plan does not know are skipped, which leaves the hint unchanged.
    for (const auto& entry : map.entries()) {
        if (const auto index = plan.find(entry.key, hint)) {
            hint = *index + 1;
            writeField(fields[*index].value, *plan.slots[*index].field, entry.value, variables, plans,
                       &plan.slots[*index]);
        }
    }
}

// Writes in table order, so a later read of the same stored field replaces the earlier one.
void NormalizedCache::walkObject(RecordId record, const ResultMap& map, const Selections& selections,
                                 const Variables& variables, FieldPlans& plans, std::size_t& cursor,
                                 std::size_t& entryCursor) {
    for (const auto& selection : selections) {
        if (const auto* field = std::get_if<FieldSelection>(&selection)) {
            // Writing a field only adds records below this one: the slot stays where it is.
            CacheValue& slot = slotOf(record, *field, variables, cursor);
            if (const Value* value = entryOf(map, field->responseKey(), entryCursor)) {
                writeField(slot, *field, *value, variables, plans);
            } else {
                slot = Missing{};
            }
        } else if (const Selections* applied = appliedSelections(selection, storedTypename(map))) {
            // The fields of a fragment belong to the same object, so they go to the same record,
            // and both cursors carry on from where they stand.
            walkObject(record, map, *applied, variables, plans, cursor, entryCursor);
        }
    }
}

// An object goes to the record the field already refers to, if any, else to a new one: the record
// of one path is the same record for every query that reaches it.
void NormalizedCache::writeField(CacheValue& slot, const FieldSelection& field, const Value& value,
                                 const Variables& variables, FieldPlans& plans, const FieldPlanSlot* from) {
    // The value's actual form decides along with the declared type. A null under an object field
    // is neither a map nor a list, so it is stored as a scalar and read back as null.
    const Selections* nested = objectSelections(field.type);
    if (nested != nullptr && std::holds_alternative<ResultMap>(value)) {
        const auto* previous = std::get_if<Reference>(&slot);
        const RecordId child = previous != nullptr ? previous->record : newRecord(0);
        slot = Reference{child};
        writeObject(child, std::get<ResultMap>(value), *nested, variables, plans, from);
    } else if (nested != nullptr && std::holds_alternative<ResultList>(value)) {
        const auto& list = std::get<ResultList>(value);
        // The old references are moved out first, because the slot is replaced once the new list
        // is complete.
        ReferenceList previous;
        if (auto* stored = std::get_if<ReferenceList>(&slot)) {
            previous = std::move(*stored);
        }
        ReferenceList references;
        references.reserve(list.size());
        // Elements are matched to old records by position. If the old list refers to records 5 and
        // 6 and the new one has three objects, the first two reuse 5 and 6 and the third gets a
        // new record. When a list shrinks, the surplus records are no longer referred to but stay
        // in records_.
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Null elements keep their place, so later positions still match.
            if (!list[i]) {
                references.emplace_back(std::nullopt);
                continue;
            }
            const RecordId child = i < previous.size() && previous[i] ? *previous[i] : newRecord(0);
            writeObject(child, *list[i], *nested, variables, plans, from);
            references.emplace_back(child);
        }
        slot = std::move(references);
    } else {
        // `value` is an entry of the map the record being written holds.
        slot = Scalar{&value};
    }
}

std::optional<ResultMap> NormalizedCache::read(const Selections& selections,
                                               const Variables& variables) const {
    // All or nothing: one field that was never stored discards what was gathered so far and gives
    // nullopt, which sends fetchMap to the server.
    ResultMap data;
    if (records_.empty() || !readObject(0, selections, variables, data)) {
        return std::nullopt;
    }
    return data;
}

// Fills `out` in table order. Applied fragments read from the same record into the same map, so
// their fields appear beside the object's own.
bool NormalizedCache::readObject(RecordId record, const Selections& selections, const Variables& variables,
                                 ResultMap& out) const {
    for (const auto& selection : selections) {
        if (const auto* field = std::get_if<FieldSelection>(&selection)) {
            if (!readField(records_[record], *field, variables, out)) {
                return false;
            }
        } else if (const Selections* applied = appliedSelections(selection, storedTypename(out))) {
            if (!readObject(record, *applied, variables, out)) {
                return false;
            }
        }
    }
    return true;
}

bool NormalizedCache::readField(const Record& record, const FieldSelection& field, const Variables& variables,
                                ResultMap& out) const {
    // The key is formed by the same rule as in slotOf; the two have to stay in step or stored
    // fields would not be found.
    const bool plain = !field.arguments || field.arguments->empty();
    const std::string built = plain ? std::string() : cacheFieldKey(field, variables);
    const std::string& fieldKey = plain ? field.name : built;
    const Field* const begin = record.fields;
    const Field* const end = begin + record.size;
    const Field* const stored =
        std::find_if(begin, end, [&](const Field& f) { return sameKey(f.key, fieldKey); });
    if (stored == end) {
        return false;
    }
    const Selections* nested = objectSelections(field.type);
    // The answer was known to lack this field, so the read goes on and `out` gets no entry for it.
    if (std::holds_alternative<Missing>(stored->value)) {
        return true;
    }
    // Checked before the nested table is needed, so a null stored for an object field is returned
    // as null. The result uses the response key of this query, which may differ from the alias it
    // was written under.
    if (const auto* scalar = std::get_if<Scalar>(&stored->value)) {
        out.set(field.responseKey(), *scalar->value);
        return true;
    }
    if (nested == nullptr) {
        return false; // stored by a query that read this field as an object
    }
    if (const auto* reference = std::get_if<Reference>(&stored->value)) {
        ResultMap object;
        if (!readObject(reference->record, *nested, variables, object)) {
            return false;
        }
        out.set(field.responseKey(), std::move(object));
        return true;
    }
    ResultList list;
    // Missing, Scalar and Reference have been dealt with above, so a reference list is what
    // remains.
    const auto& references = std::get<ReferenceList>(stored->value);
    list.reserve(references.size());
    for (const auto& element : references) {
        if (!element) {
            list.emplace_back(std::nullopt);
            continue;
        }
        ResultMap object;
        // One element with an unstored field fails the whole list, and with it the read.
        if (!readObject(*element, *nested, variables, object)) {
            return false;
        }
        list.emplace_back(std::move(object));
    }
    out.set(field.responseKey(), std::move(list));
    return true;
}

} // namespace kits::graphql
