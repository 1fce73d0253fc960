#include "kits/graphql/NormalizedCache.hpp"

#include <algorithm>

namespace kits::graphql {

namespace {

// The nested table of an object field or of a list-of-objects field, or nullptr for a scalar.
const Selections* objectSelections(const FieldType& type) {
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

const std::string* storedTypename(const ResultMap& map) {
    const Value* value = map.find("__typename");
    return value == nullptr ? nullptr : std::get_if<std::string>(value);
}

bool isOneOf(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The table a fragment spread or a type case applies to an object of type `name`, or nullptr.
const Selections* appliedSelections(const Selection& selection, const std::string* name) {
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
            value = given != variables.end() && given->second ? std::to_string(*given->second) : "null";
        } else {
            value = std::to_string(std::get<std::int64_t>(argument.value));
        }
        parts.emplace_back(argument.name, std::move(value));
    }
    std::sort(parts.begin(), parts.end());
    std::string key = field.name + "(";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        key += (i == 0 ? "" : ",") + parts[i].first + ":" + parts[i].second;
    }
    return key + ")";
}

void NormalizedCache::write(const ResultMap& data, const Selections& selections, const Variables& variables) {
    if (records_.empty()) {
        newRecord(selections);
    }
    writeObject(0, data, selections, variables);
}

NormalizedCache::RecordId NormalizedCache::newRecord(const Selections& selections) {
    records_.emplace_back().reserve(fieldCountBound(selections));
    return records_.size() - 1;
}

// The slot of `field` in `record`, added (as missing) when the record has none. A field without
// arguments is stored under its name: it is looked for by that name, with no key built.
NormalizedCache::CacheValue& NormalizedCache::slotOf(Record& record, const FieldSelection& field,
                                                     const Variables& variables) {
    const bool plain = !field.arguments || field.arguments->empty();
    std::string built = plain ? std::string() : cacheFieldKey(field, variables);
    const std::string& key = plain ? field.name : built;
    const auto found =
        std::find_if(record.begin(), record.end(), [&](const Field& f) { return f.key == key; });
    if (found != record.end()) {
        return found->value;
    }
    return record.emplace_back(Field{plain ? field.name : std::move(built), Missing{}}).value;
}

void NormalizedCache::writeObject(RecordId record, const ResultMap& map, const Selections& selections,
                                  const Variables& variables) {
    for (const auto& selection : selections) {
        if (const auto* field = std::get_if<FieldSelection>(&selection)) {
            // Writing a field only adds records below this one: the slot stays where it is.
            CacheValue& slot = slotOf(records_[record], *field, variables);
            if (const Value* value = map.find(field->responseKey())) {
                writeField(slot, *field, map, *value, variables);
            } else {
                slot = Missing{};
            }
        } else if (const Selections* applied = appliedSelections(selection, storedTypename(map))) {
            writeObject(record, map, *applied, variables);
        }
    }
}

// An object goes to the record the field already refers to, if any, else to a new one: the record
// of one path is the same record for every query that reaches it.
void NormalizedCache::writeField(CacheValue& slot, const FieldSelection& field, const ResultMap& owner,
                                 const Value& value, const Variables& variables) {
    const Selections* nested = objectSelections(field.type);
    if (nested != nullptr && std::holds_alternative<ResultMap>(value)) {
        const auto* previous = std::get_if<Reference>(&slot);
        const RecordId child = previous != nullptr ? previous->record : newRecord(*nested);
        slot = Reference{child};
        writeObject(child, std::get<ResultMap>(value), *nested, variables);
    } else if (nested != nullptr && std::holds_alternative<ResultList>(value)) {
        const auto& list = std::get<ResultList>(value);
        ReferenceList previous;
        if (auto* stored = std::get_if<ReferenceList>(&slot)) {
            previous = std::move(*stored);
        }
        ReferenceList references;
        references.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) {
                references.emplace_back(std::nullopt);
                continue;
            }
            const RecordId child = i < previous.size() && previous[i] ? *previous[i] : newRecord(*nested);
            writeObject(child, *list[i], *nested, variables);
            references.emplace_back(child);
        }
        slot = std::move(references);
    } else {
        slot = owner.share(value);
    }
}

std::optional<ResultMap> NormalizedCache::read(const Selections& selections,
                                               const Variables& variables) const {
    ResultMap data;
    if (records_.empty() || !readObject(0, selections, variables, data)) {
        return std::nullopt;
    }
    return data;
}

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
    const bool plain = !field.arguments || field.arguments->empty();
    const std::string built = plain ? std::string() : cacheFieldKey(field, variables);
    const std::string& fieldKey = plain ? field.name : built;
    const auto stored =
        std::find_if(record.begin(), record.end(), [&](const Field& f) { return f.key == fieldKey; });
    if (stored == record.end()) {
        return false;
    }
    const Selections* nested = objectSelections(field.type);
    if (std::holds_alternative<Missing>(stored->value)) {
        return true;
    }
    if (const auto* value = std::get_if<SharedValue>(&stored->value)) {
        out.set(field.responseKey(), **value);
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
    const auto& references = std::get<ReferenceList>(stored->value);
    list.reserve(references.size());
    for (const auto& element : references) {
        if (!element) {
            list.emplace_back(std::nullopt);
            continue;
        }
        ResultMap object;
        if (!readObject(*element, *nested, variables, object)) {
            return false;
        }
        list.emplace_back(std::move(object));
    }
    out.set(field.responseKey(), std::move(list));
    return true;
}

} // namespace kits::graphql
