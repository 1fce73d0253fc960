#pragma once

#include <string_view>

namespace kits::http {

enum class Method { GET, POST, PUT, PATCH, DELETE, HEAD };

// The method's name on the wire ("GET", "POST", ...).
std::string_view methodName(Method method);

} // namespace kits::http
