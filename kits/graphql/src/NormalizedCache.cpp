#include "kits/graphql/NormalizedCache.hpp"

#include <algorithm>

namespace kits::graphql {

namespace {

constexpr const char* kRootKey = "QUERY_ROOT";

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
    writeObject(kRootKey, data, selections, variables);
}

void NormalizedCache::writeObject(const std::string& recordKey, const ResultMap& map,
                                  const Selections& selections, const Variables& variables) {
    // Records are nodes of the table: references to them stay valid while others are added.
    Record& record = records_[recordKey];
    for (const auto& selection : selections) {
        if (const auto* field = std::get_if<FieldSelection>(&selection)) {
            if (const Value* value = map.find(field->responseKey())) {
                writeField(record, recordKey, *field, *value, variables);
            } else {
                record[cacheFieldKey(*field, variables)] = Missing{};
            }
        } else if (const Selections* applied = appliedSelections(selection, storedTypename(map))) {
            writeObject(recordKey, map, *applied, variables);
        }
    }
}

void NormalizedCache::writeField(Record& record, const std::string& recordKey, const FieldSelection& field,
                                 const Value& value, const Variables& variables) {
    const std::string fieldKey = cacheFieldKey(field, variables);
    const Selections* nested = objectSelections(field.type);
    const std::string childKey = recordKey + "." + fieldKey;
    if (nested != nullptr && std::holds_alternative<ResultMap>(value)) {
        record[fieldKey] = Reference{childKey};
        writeObject(childKey, std::get<ResultMap>(value), *nested, variables);
    } else if (nested != nullptr && std::holds_alternative<ResultList>(value)) {
        const auto& list = std::get<ResultList>(value);
        ReferenceList references;
        references.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) {
                references.emplace_back(std::nullopt);
                continue;
            }
            std::string elementKey = childKey + "." + std::to_string(i);
            writeObject(elementKey, *list[i], *nested, variables);
            references.emplace_back(std::move(elementKey));
        }
        record[fieldKey] = std::move(references);
    } else {
        record[fieldKey] = value;
    }
}

std::optional<ResultMap> NormalizedCache::read(const Selections& selections,
                                               const Variables& variables) const {
    ResultMap data;
    if (!readObject(kRootKey, selections, variables, data)) {
        return std::nullopt;
    }
    return data;
}

bool NormalizedCache::readObject(const std::string& recordKey, const Selections& selections,
                                 const Variables& variables, ResultMap& out) const {
    const auto record = records_.find(recordKey);
    if (record == records_.end()) {
        return false;
    }
    for (const auto& selection : selections) {
        if (const auto* field = std::get_if<FieldSelection>(&selection)) {
            if (!readField(record->second, *field, variables, out)) {
                return false;
            }
        } else if (const Selections* applied = appliedSelections(selection, storedTypename(out))) {
            if (!readObject(recordKey, *applied, variables, out)) {
                return false;
            }
        }
    }
    return true;
}

bool NormalizedCache::readField(const Record& record, const FieldSelection& field, const Variables& variables,
                                ResultMap& out) const {
    const auto stored = record.find(cacheFieldKey(field, variables));
    if (stored == record.end()) {
        return false;
    }
    const Selections* nested = objectSelections(field.type);
    if (std::holds_alternative<Missing>(stored->second)) {
        return true;
    }
    if (const auto* value = std::get_if<Value>(&stored->second)) {
        out.set(field.responseKey(), *value);
        return true;
    }
    if (nested == nullptr) {
        return false; // stored by a query that read this field as an object
    }
    if (const auto* reference = std::get_if<Reference>(&stored->second)) {
        ResultMap object;
        if (!readObject(reference->key, *nested, variables, object)) {
            return false;
        }
        out.set(field.responseKey(), std::move(object));
        return true;
    }
    ResultList list;
    for (const auto& element : std::get<ReferenceList>(stored->second)) {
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
