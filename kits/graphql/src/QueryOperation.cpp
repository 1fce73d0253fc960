/*
 * Builds owned strings from views: a newline-joined document and a list of names.
 */
#include "kits/graphql/QueryOperation.hpp"

namespace kits::graphql {

std::string joinDocument(std::initializer_list<std::string_view> parts) {
    std::string document;
    for (const auto part : parts) {
        // Tests the text so far, so leading empty parts add no newline.
        if (!document.empty()) {
            document += '\n';
        }
        document += part;
    }
    return document;
}

std::vector<std::string> typeNames(std::initializer_list<std::string_view> names) {
    return std::vector<std::string>(names.begin(), names.end());
}

} // namespace kits::graphql
