#pragma once

#include "platform/store/AttributeValue.hpp"
#include "platform/store/ManagedObjectModel.hpp"
#include "platform/store/StoreError.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ManagedObjectContext;

/// One row of an entity, read and written by attribute name. Objects come only from a
/// context (insert or fetch); a fetch answers the same object for the same row.
class ManagedObject : public std::enable_shared_from_this<ManagedObject> {
public:
    const EntityDescription& entity() const { return *entity_; }

    /// The attribute's value; absent for an unset value or a name the entity does not declare.
    AttributeValue value(const std::string& key) const;
    std::optional<std::string> stringValue(const std::string& key) const;
    std::optional<std::int64_t> integerValue(const std::string& key) const;
    std::optional<double> doubleValue(const std::string& key) const;
    std::optional<bool> boolValue(const std::string& key) const;
    std::optional<Date> dateValue(const std::string& key) const;

    /// Sets an attribute. Fails for a name the entity does not declare or a value of another
    /// kind than the attribute's type (integers of every width take std::int64_t).
    StoreFailure setValue(const std::string& key, AttributeValue value);

    bool isInserted() const { return !primaryKey_ && !deleted_; }
    bool isUpdated() const { return updated_; }
    bool isDeleted() const { return deleted_; }
    /// The row's key in the store once saved.
    std::optional<std::int64_t> primaryKey() const { return primaryKey_; }

private:
    friend class ManagedObjectContext;

    ManagedObject(std::shared_ptr<const ManagedObjectModel> model, const EntityDescription* entity,
                  ManagedObjectContext* context, std::optional<std::int64_t> primaryKey,
                  std::vector<AttributeValue> values);

    std::shared_ptr<const ManagedObjectModel> model_; // keeps entity_ alive
    const EntityDescription* entity_;
    ManagedObjectContext* context_; // cleared when the context goes
    std::optional<std::int64_t> primaryKey_;
    std::vector<AttributeValue> values_; // one per attribute, in declaration order
    bool updated_ = false;
    bool deleted_ = false;
};

using ManagedObjectPtr = std::shared_ptr<ManagedObject>;

} // namespace platform
