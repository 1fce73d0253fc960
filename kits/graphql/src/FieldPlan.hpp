#pragma once

#include "kits/graphql/Selection.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kits::graphql {

struct BuiltPlan;

// One response key of a plan.
struct FieldPlanSlot {
    std::string_view key; // the field's response key, held by the table
    const FieldSelection* field;
    bool required; // a non-null field: missing, null or not text fails the read
    // The plan of the object (or list element) last read under this slot: most objects under one
    // slot are of one type, and it is tried first.
    mutable const BuiltPlan* lastNested = nullptr;
    // The cache's name of the field, once a write into the cache asked for it.
    mutable std::optional<std::string_view> storeKey;
};

// What a table reads from an object of one type, flattened: each response key once, in the order
// the table first reads it, with the field the table reads it with last (a later read replaces an
// earlier one). Fragment spreads and type cases are resolved with the object's __typename.
struct FieldPlan {
    using Slot = FieldPlanSlot;
    std::vector<Slot> slots;
    // A key read twice with different fields: the result would depend on the earlier read too.
    bool ambiguous = false;
    // A field read under an alias: two keys may be one field of the store.
    bool aliased = false;
    // Bit n set when slot n is required (a required slot past the 64th makes the plan ambiguous).
    std::uint64_t requiredSlots = 0;
    // Bit n set when a key of n letters (n < 64; 63 for longer ones) is in the plan: most keys
    // the plan lacks are told so without a search.
    std::uint64_t keyLengths = 0;

    // The slot of `key`, looked for first at `hint` (where the answer's next member usually is).
    std::optional<std::size_t> find(std::string_view key, std::size_t hint) const;
};

// A table's plan for one type name, or none when the table needs a type name and has none.
struct BuiltPlan {
    const Selections* selections;
    std::optional<std::string> typeName;
    std::optional<FieldPlan> plan;
};

// The plans of the tables one answer is read with, built once per table and type name.
class FieldPlans {
public:
    // The plan of `selections` for an object of type `typeName` (none known: nullopt), read under
    // `from` (a slot of another plan of these, or null). Null when the table needs the type name
    // and none is known.
    const FieldPlan* planFor(const Selections& selections, std::optional<std::string_view> typeName,
                             const FieldPlan::Slot* from = nullptr);

private:
    const BuiltPlan& known(const Selections& selections, std::optional<std::string_view> typeName);

    // A deque: a plan handed out stays where it is while others are added.
    std::unordered_map<const Selections*, std::deque<BuiltPlan>> plans_;
};

} // namespace kits::graphql
