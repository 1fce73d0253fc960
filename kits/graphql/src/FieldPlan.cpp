/*
 * Turns a selection table into a flat list of response keys for one object type, so that an object
 * can be read without walking fragments and type cases again. planFor tries the plan last used
 * under the parent slot, then the plans already built for the table, and builds one with flatten
 * if neither fits. The remembered pointers lead into plans_, so slots and plans must belong to the
 * same FieldPlans.
 */
#include "FieldPlan.hpp"

#include "SameKey.hpp"

#include <algorithm>

namespace kits::graphql {

namespace {

// A length of 5 gives bit 5, and one of 80 gives bit 63. The cap keeps the shift below the width
// of the type.
std::uint64_t lengthBit(std::size_t length) {
    return std::uint64_t{1} << std::min<std::size_t>(length, 63);
}

// Adds to `plan` in table order and recurses into the tables that apply to the type. A repeated
// key keeps its first position but takes the last field, and stays required if one of its reads
// was. Returns false when a spread or type case is met without a type name, which leaves the plan
// half filled.
bool flatten(const Selections& selections, std::optional<std::string_view> typeName, FieldPlan& plan) {
    for (const auto& selection : selections) {
        if (const auto* field = std::get_if<FieldSelection>(&selection)) {
            const std::string& key = field->responseKey();
            const bool required = field->type.kind() == FieldType::Kind::NonNull;
            const auto known =
                std::find_if(plan.slots.begin(), plan.slots.end(),
                             [&](const FieldPlan::Slot& slot) { return sameKey(slot.key, key); });
            plan.aliased = plan.aliased || field->alias.has_value();
            if (known == plan.slots.end()) {
                plan.slots.push_back({key, field, required});
                plan.keyLengths |= lengthBit(key.size());
                continue;
            }
            plan.ambiguous = plan.ambiguous || !(*known->field == *field);
            known->field = field;
            known->required = known->required || required;
        } else if (const auto* spread = std::get_if<FragmentSpreadSelection>(&selection)) {
            if (!typeName) {
                return false;
            }
            const auto& types = spread->fragment.possibleTypes();
            if (std::find(types.begin(), types.end(), *typeName) != types.end() &&
                !flatten(spread->fragment.selections(), typeName, plan)) {
                return false;
            }
        } else {
            if (!typeName) {
                return false;
            }
            const auto& typeCase = std::get<TypeCaseSelection>(selection);
            const auto variant = typeCase.variants.find(*typeName);
            if (!flatten(variant != typeCase.variants.end() ? variant->second : typeCase.defaults, typeName,
                         plan)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::optional<std::size_t> FieldPlan::find(std::string_view key, std::size_t hint) const {
    if (hint < slots.size() && sameKey(slots[hint].key, key)) {
        return hint;
    }
    // With keys of 2 and 4 letters the mask is 20; a key of 5 letters tests bit 32 and is refused
    // without a search.
    if ((keyLengths & lengthBit(key.size())) == 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (sameKey(slots[i].key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

const FieldPlan* FieldPlans::planFor(const Selections& selections, std::optional<std::string_view> typeName,
                                     const FieldPlan::Slot* from) {
    const BuiltPlan* built = from != nullptr ? from->lastNested : nullptr;
    if (built == nullptr || built->selections != &selections || built->typeName != typeName) {
        built = &known(selections, typeName);
        if (from != nullptr) {
            from->lastNested = built;
        }
    }
    return built->plan ? &*built->plan : nullptr;
}

const BuiltPlan& FieldPlans::known(const Selections& selections, std::optional<std::string_view> typeName) {
    auto& built = plans_[&selections];
    for (const auto& entry : built) {
        if (entry.typeName == typeName) {
            return entry;
        }
    }
    FieldPlan plan;
    const bool complete = flatten(selections, typeName, plan);
    // Slot 3 sets bit 8 in requiredSlots. A required slot at index 64 has no bit, so the plan is
    // marked ambiguous instead.
    for (std::size_t i = 0; i < plan.slots.size(); ++i) {
        if (plan.slots[i].required) {
            plan.ambiguous = plan.ambiguous || i >= 64;
            plan.requiredSlots |= i < 64 ? std::uint64_t{1} << i : 0;
        }
    }
    // The type name is copied because the view may point into an answer that goes away. A failed
    // flatten is stored too, as an entry without a plan, so it is not tried again.
    built.push_back({&selections, typeName ? std::optional<std::string>(*typeName) : std::nullopt,
                     complete ? std::optional<FieldPlan>(std::move(plan)) : std::nullopt});
    return built.back();
}

} // namespace kits::graphql
