/*
 * Turns a runtime type into its bare name, without namespaces or template arguments.
 */
#include "platform/uikit/TypeName.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

std::string plainTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments go first, since they may contain "::" themselves: ns::Box<ns::Item> must
    // end as Box, not Item>.
    if (auto angle = name.find('<'); angle != std::string::npos)
        name.erase(angle);
    if (auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

} // namespace platform
