/*
 * Typed writes of single entries into a result map, and the merging of a fragment's entries into
 * its owner. A missing optional is written as an explicit null, so the key is still set.
 */
#include "kits/graphql/FieldWrites.hpp"

namespace kits::graphql {

void setFieldTypename(ResultMap& map, std::string typeName) {
    map.set("__typename", std::move(typeName));
}

void setFieldString(ResultMap& map, std::string_view key, std::optional<std::string> value) {
    map.set(key, value ? Value(std::move(*value)) : Value(nullptr));
}

void setFieldInt(ResultMap& map, std::string_view key, std::optional<std::int64_t> value) {
    map.set(key, nullable(value));
}

void setFieldBool(ResultMap& map, std::string_view key, std::optional<bool> value) {
    map.set(key, nullable(value));
}

void mergeFragment(ResultMap& owner, const ResultMap& fragment) {
    // Maps with shared storage already have the same entries, so there is nothing to copy.
    if (owner.sharesStorageWith(fragment)) {
        return;
    }
    for (const auto& [key, value] : fragment.entries()) {
        owner.set(key, value);
    }
}

} // namespace kits::graphql
