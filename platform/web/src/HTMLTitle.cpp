#include "HTMLTitle.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string decodeEntities(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> entities{{
        {"&amp;", "&"},
        {"&lt;", "<"},
        {"&gt;", ">"},
        {"&quot;", "\""},
        {"&#39;", "'"},
        {"&nbsp;", " "},
    }};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, value] : entities) {
                if (text.substr(i, entity.size()) == entity) {
                    out += value;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += text[i++];
        }
    }
    return out;
}

std::string collapsed(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !out.empty();
        } else {
            if (space) {
                out += ' ';
            }
            out += c;
            space = false;
        }
    }
    return out;
}

} // namespace

std::string htmlTitle(std::string_view html) {
    std::string lower = lowered(html);
    auto open = lower.find("<title");
    if (open == std::string::npos) {
        return {};
    }
    auto start = lower.find('>', open);
    if (start == std::string::npos) {
        return {};
    }
    auto end = lower.find("</title", start);
    if (end == std::string::npos) {
        return {};
    }
    return collapsed(decodeEntities(html.substr(start + 1, end - start - 1)));
}

} // namespace platform
