#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The plain name of a type, without namespaces or template arguments ("orvo::ErrorView" gives
// "ErrorView"). Interface files and reuse identifiers are named after it.
std::string plainTypeName(const std::type_info& type);

template <class T> std::string plainTypeName() {
    return plainTypeName(typeid(T));
}

} // namespace platform
