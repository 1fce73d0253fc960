/*
 * Decides whether a request fits a pattern, and how narrow that pattern is. A pattern is either
 * REST, which needs a method and a path, or GraphQL, which needs an operation name; host, query
 * and variables narrow it further. matches tests them in turn, specificity gives a rank for
 * comparing patterns, and describe puts one into words.
 */
#include "demo_service/RequestPattern.hpp"

#include <boost/json/serialize.hpp>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace demo_service {
namespace {

// Empty parts are kept, so "/a/b" gives "", "a" and "b", and "/a/" ends in an empty part. The
// views point into the given path, which must outlive them.
std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) {
            return parts;
        }
        start = slash + 1;
    }
}

bool pathMatches(const std::string& pattern, const std::string& path) {
    if (pattern.find('*') == std::string::npos) {
        return pattern == path;
    }
    auto wanted = segments(pattern);
    auto given = segments(path);
    if (wanted.size() != given.size()) {
        return false;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*" ? given[i].empty() : wanted[i] != given[i]) {
            return false;
        }
    }
    return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Extra items in the request do not matter, and where a name is repeated one equal value is
// enough.
bool queryMatches(const std::map<std::string, std::string>& wanted,
                  const std::multimap<std::string, std::string>& given) {
    return std::all_of(wanted.begin(), wanted.end(), [&](const auto& item) {
        auto [first, last] = given.equal_range(item.first);
        return std::any_of(first, last, [&](const auto& value) { return value.second == item.second; });
    });
}

bool variablesMatch(const boost::json::object& wanted, const boost::json::object& given) {
    return std::all_of(wanted.begin(), wanted.end(), [&](const auto& item) {
        const boost::json::value* value = given.if_contains(item.key());
        return value != nullptr && *value == item.value();
    });
}

} // namespace

RequestPattern RequestPattern::rest(std::string method, std::string path) {
    RequestPattern pattern;
    pattern.method = std::move(method);
    pattern.path = std::move(path);
    return pattern;
}

RequestPattern RequestPattern::graphQL(std::string operationName) {
    RequestPattern pattern;
    pattern.operationName = std::move(operationName);
    return pattern;
}

bool RequestPattern::matches(const RecordedRequest& request, const std::optional<GraphQLCall>& call) const {
    if (operationName) {
        if (!call || call->operationName != *operationName || !variablesMatch(variables, call->variables)) {
            return false;
        }
    } else if (method.empty() || path.empty()) {
        // Without an operation name both method and path are required, so a default-made pattern
        // matches nothing.
        return false;
    }
    if (!method.empty() && method != request.method) {
        return false;
    }
    if (!path.empty() && !pathMatches(path, request.path)) {
        return false;
    }
    if (host && !equalsIgnoringCase(*host, request.hostName())) {
        return false;
    }
    return queryMatches(query, request.queryItems);
}

std::pair<int, int> RequestPattern::specificity() const {
    int conditions =
        static_cast<int>(query.size() + variables.size()) + (host ? 1 : 0) + (operationName ? 1 : 0);
    int wildcards = 0;
    for (auto segment : segments(path)) {
        wildcards += segment == "*" ? 1 : 0;
    }
    return {conditions, -wildcards};
}

std::string RequestPattern::describe() const {
    std::string text;
    if (operationName) {
        text = "graphql " + *operationName;
        if (!variables.empty()) {
            text += ' ';
            text += boost::json::serialize(variables);
        }
        if (!path.empty()) {
            text += " at " + path;
        }
    } else {
        text = method + " " + path;
        // The first item follows '?', later ones '&', as in a URL but without escaping.
        char separator = '?';
        for (const auto& [name, value] : query) {
            text += separator + name + "=" + value;
            separator = '&';
        }
    }
    if (host) {
        text += " on " + *host;
    }
    return text;
}

} // namespace demo_service
