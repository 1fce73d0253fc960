/*
 * Gives the upper-case name of a method as a view of a string literal; a value outside the
 * enumerators gives GET.
 */
#include "kits/http/Method.hpp"

namespace kits::http {

std::string_view methodName(Method method) {
    switch (method) {
    case Method::GET:
        return "GET";
    case Method::POST:
        return "POST";
    case Method::PUT:
        return "PUT";
    case Method::PATCH:
        return "PATCH";
    case Method::DELETE:
        return "DELETE";
    case Method::HEAD:
        return "HEAD";
    }
    return "GET";
}

} // namespace kits::http
