#pragma once

#include "platform/store/AttributeValue.hpp"
#include "platform/store/StoreError.hpp"

#include <string>
#include <vector>

namespace platform {

struct AttributeDescription {
    std::string name;
    AttributeType type = AttributeType::string;
};

/// One entity of a model: its name and typed attributes (no relationships).
class EntityDescription {
public:
    EntityDescription(std::string name, std::vector<AttributeDescription> attributes);

    const std::string& name() const { return name_; }
    const std::vector<AttributeDescription>& attributes() const { return attributes_; }
    /// The attribute of that name, or nullptr.
    const AttributeDescription* attribute(const std::string& name) const;

private:
    std::string name_;
    std::vector<AttributeDescription> attributes_;
};

/// The entities an app declares for one store.
class ManagedObjectModel {
public:
    /// Checks the declaration: names are letters, digits and "_" starting with a letter, unique,
    /// and do not begin with the store's reserved prefix "Z_".
    static StoreResult<ManagedObjectModel> make(std::vector<EntityDescription> entities);

    const std::vector<EntityDescription>& entities() const { return entities_; }
    /// The entity of that name, or nullptr.
    const EntityDescription* entity(const std::string& name) const;
    /// A stable text of every entity and attribute with its type; equal models give equal texts.
    std::string schemaSignature() const;

private:
    explicit ManagedObjectModel(std::vector<EntityDescription> entities) : entities_(std::move(entities)) {}
    std::vector<EntityDescription> entities_;
};

} // namespace platform
