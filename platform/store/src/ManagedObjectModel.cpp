/*
 * Checks the names in a model before building it, finds entities and attributes by name, and
 * writes the model's layout as text. make() is the gate: it tests the entities in order and
 * answers an error for the first bad or repeated name. The lookups are linear scans that answer a
 * pointer into the model's own storage, or null. SqliteStore saves schemaSignature() in its file
 * and compares it on the next open.
 */
#include "platform/store/ManagedObjectModel.hpp"

#include <set>

namespace platform {

namespace {

// Entity and attribute names become SQL identifiers, so only plain names are accepted.
bool isPlainName(const std::string& name) {
    // Names starting with "Z_" are refused because the store's own names, Z_PK and Z_METADATA,
    // start that way.
    if (name.empty() || name.size() > 64 || name.rfind("Z_", 0) == 0) {
        return false;
    }
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name.front())) {
        return false;
    }
    for (char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return true;
}

StoreError badModel(const std::string& what) {
    return StoreError{StoreError::Code::invalidValue, "Invalid model: " + what, {}};
}

} // namespace

EntityDescription::EntityDescription(std::string name, std::vector<AttributeDescription> attributes)
    : name_(std::move(name)), attributes_(std::move(attributes)) {}

const AttributeDescription* EntityDescription::attribute(const std::string& name) const {
    for (const auto& attribute : attributes_) {
        if (attribute.name == name) {
            return &attribute;
        }
    }
    return nullptr;
}

StoreResult<ManagedObjectModel> ManagedObjectModel::make(std::vector<EntityDescription> entities) {
    std::set<std::string> entityNames;
    for (const auto& entity : entities) {
        // A repeated name must fail here: the second CREATE TABLE IF NOT EXISTS would quietly do
        // nothing.
        if (!isPlainName(entity.name()) || !entityNames.insert(entity.name()).second) {
            return badModel("entity name \"" + entity.name() + "\"");
        }
        std::set<std::string> attributeNames;
        for (const auto& attribute : entity.attributes()) {
            if (!isPlainName(attribute.name) || !attributeNames.insert(attribute.name).second) {
                return badModel("attribute name \"" + entity.name() + "." + attribute.name + "\"");
            }
        }
    }
    return ManagedObjectModel(std::move(entities));
}

const EntityDescription* ManagedObjectModel::entity(const std::string& name) const {
    for (const auto& entity : entities_) {
        if (entity.name() == name) {
            return &entity;
        }
    }
    return nullptr;
}

// Order counts as well as names and types: swapping two attributes changes the text, so an
// existing store file becomes incompatible. Plain names cannot contain the separators.
std::string ManagedObjectModel::schemaSignature() const {
    std::string text;
    for (const auto& entity : entities_) {
        text += entity.name() + "(";
        for (const auto& attribute : entity.attributes()) {
            text += attribute.name + ":" + attributeTypeName(attribute.type) + ";";
        }
        text += ")";
    }
    return text;
}

} // namespace platform
