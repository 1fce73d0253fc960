#pragma once

#include "platform/foundation/Date.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

/// The kinds of attribute an entity declares. Every integer width holds a 64-bit value;
/// the width is part of the declared model.
enum class AttributeType { string, integer16, integer32, integer64, doubleType, boolean, date };

/// An attribute's value: absent (std::monostate), integer, double, Boolean, text or date.
using AttributeValue = std::variant<std::monostate, std::int64_t, double, bool, std::string, Date>;

/// Whether `value` may be stored in an attribute of `type` (absent fits every type).
bool valueFits(AttributeType type, const AttributeValue& value);

/// The type's name as the model and the diagnostics spell it ("string", "integer 32", ...).
const char* attributeTypeName(AttributeType type);

/// Orders two values of one attribute the way the store sorts them: absent first, then numbers
/// by value, texts byte by byte. Answers <0, 0 or >0.
int compareValues(const AttributeValue& a, const AttributeValue& b);

} // namespace platform
