/*
 * Gives access by name to one row's values, which are stored by position. A name is looked up in
 * the entity's attribute list, and its index there selects the value. Typed getters build on
 * value(), while setValue() checks name and type first and then tells the context about the first
 * change to a saved row, so that the next save writes it.
 */
#include "platform/store/ManagedObject.hpp"

#include "platform/store/ManagedObjectContext.hpp"

namespace platform {

namespace {

// The index is valid for values_ as well, because both lists follow declaration order.
std::optional<std::size_t> indexOf(const EntityDescription& entity, const std::string& key) {
    const auto& attributes = entity.attributes();
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (attributes[i].name == key) {
            return i;
        }
    }
    return std::nullopt;
}

// Answers only the exact alternative, without conversion: an integer 3 read through doubleValue()
// gives nothing, just as an absent value does.
template <class T> std::optional<T> as(const AttributeValue& value) {
    if (const auto* v = std::get_if<T>(&value)) {
        return *v;
    }
    return std::nullopt;
}

} // namespace

ManagedObject::ManagedObject(std::shared_ptr<const ManagedObjectModel> model, const EntityDescription* entity,
                             ManagedObjectContext* context, std::optional<std::int64_t> primaryKey,
                             std::vector<AttributeValue> values)
    : model_(std::move(model)), entity_(entity), context_(context), primaryKey_(primaryKey),
      values_(std::move(values)) {
    // Keeps one value per attribute, whatever was passed in. A new insert passes an empty list, so
    // for three attributes this adds three absent values, and indexes from indexOf() stay in
    // range.
    values_.resize(entity_->attributes().size());
}

AttributeValue ManagedObject::value(const std::string& key) const {
    auto index = indexOf(*entity_, key);
    return index ? values_[*index] : AttributeValue{};
}

std::optional<std::string> ManagedObject::stringValue(const std::string& key) const {
    return as<std::string>(value(key));
}

std::optional<std::int64_t> ManagedObject::integerValue(const std::string& key) const {
    return as<std::int64_t>(value(key));
}

std::optional<double> ManagedObject::doubleValue(const std::string& key) const {
    return as<double>(value(key));
}

std::optional<bool> ManagedObject::boolValue(const std::string& key) const {
    return as<bool>(value(key));
}

std::optional<Date> ManagedObject::dateValue(const std::string& key) const {
    return as<Date>(value(key));
}

StoreFailure ManagedObject::setValue(const std::string& key, AttributeValue value) {
    auto index = indexOf(*entity_, key);
    if (!index) {
        return StoreError{StoreError::Code::unknownAttribute,
                          "The entity " + entity_->name() + " has no attribute \"" + key + "\".",
                          {{"entity", entity_->name()}, {"key", key}}};
    }
    const auto& attribute = entity_->attributes()[*index];
    if (!valueFits(attribute.type, value)) {
        return StoreError{StoreError::Code::invalidValue,
                          "The value for " + entity_->name() + "." + key + " is not of type " +
                              attributeTypeName(attribute.type) + ".",
                          {{"entity", entity_->name()}, {"key", key}}};
    }
    values_[*index] = std::move(value);
    // The flag lets a row enter the context's updated list just once between saves. An unsaved
    // insert needs no note, since it is already pending and save() reads its current values.
    // Without a context the value changes in memory only.
    if (primaryKey_ && !updated_ && context_ != nullptr) {
        updated_ = true;
        context_->noteUpdated(*this);
    }
    return std::nullopt;
}

} // namespace platform
