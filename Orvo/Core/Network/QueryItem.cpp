#include "Core/Network/QueryItem.hpp"

#include "platform/foundation/PercentEncoding.hpp"

namespace orvo {

std::string appendingQueryItems(std::string_view address, std::initializer_list<QueryItem> items) {
    const auto hash = address.find('#');
    const std::string_view head = address.substr(0, hash);
    std::string result(head);
    char separator = head.find('?') == std::string_view::npos ? '?' : '&';
    for (const auto& item : items) {
        result += separator;
        result += platform::percentEncodeQueryValue(item.name);
        result += '=';
        result += platform::percentEncodeQueryValue(item.value);
        separator = '&';
    }
    if (hash != std::string_view::npos) {
        result += address.substr(hash);
    }
    return result;
}

} // namespace orvo
