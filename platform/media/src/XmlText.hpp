#pragma once

#include <string>
#include <string_view>

namespace platform::media_detail {

// An XML text or attribute value without the blanks and line breaks around it.
inline std::string trimmedXmlText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace platform::media_detail
