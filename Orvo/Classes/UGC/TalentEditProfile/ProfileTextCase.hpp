#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace orvo {

// The profile editors' gender and e-mail texts: first letter upper-cased (the rest unchanged), or
// every ASCII letter lower-cased.
inline std::string capitalisedFirst(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

inline std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace orvo
