/*
 * Picks ids out of a permalink by position: the text is split at every slash and one fixed piece
 * is returned, with a default when the text is empty or too short.
 */
#include "Extension/Permalink.hpp"

#include <array>
#include <utility>
#include <vector>

namespace orvo {

namespace {

// The pieces point into the given text and are valid only as long as it is. Empty pieces are kept
// so that positions stay fixed: "a//b" gives "a", "" and "b", and a trailing slash adds an empty
// last piece.
std::vector<std::string_view> components(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', start)) {
        pieces.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace

std::string permalinkIdComponent(std::string_view permalink) {
    if (permalink.empty()) {
        return "1";
    }
    const auto pieces = components(permalink);
    return pieces.size() < 8 ? "0" : std::string(pieces[7]);
}

std::string channelIdFromURL(std::string_view permalink) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> channels{{
        {"orvo", "1"},
        {"kavi", "2"},
        {"pelotv", "3"},
        {"varo", "4"},
    }};
    if (permalink.empty()) {
        return "1";
    }
    const auto pieces = components(permalink);
    if (pieces.size() < 5) {
        return "1";
    }
    for (const auto& [word, number] : channels) {
        if (pieces[4] == word) {
            return std::string(number);
        }
    }
    return std::string(pieces[4]);
}

} // namespace orvo
