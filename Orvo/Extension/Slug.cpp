/*
 * Builds a slug by transliterating the text to lower-case ASCII, then walking its bytes and
 * collecting runs of kept characters. "Héllo Wörld!" becomes "hello world!"; the space closes
 * "hello" and the "!" closes "world".
 */
#include "Extension/Slug.hpp"

#include "platform/foundation/Transliteration.hpp"

#include <array>

namespace orvo {

namespace {

// The characters a slug keeps, made once on first use.
const std::array<bool, 256>& slugCharacters() {
    // One flag per byte value, so an `unsigned char` index cannot leave the table.
    static const std::array<bool, 256> set = [] {
        std::array<bool, 256> members{};
        for (unsigned char c :
             std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-")) {
            members[c] = true;
        }
        return members;
    }();
    return set;
}

} // namespace

std::optional<std::string> slugified(std::string_view text) {
    const auto latin = platform::transliterated(text, "Any-Latin; Latin-ASCII; Lower;");
    if (!latin) {
        return std::nullopt;
    }
    const auto& keep = slugCharacters();
    std::string slug;
    std::string piece;
    // An empty piece adds nothing, so several separators in a row give one "-", and leading or
    // trailing ones give none.
    const auto endPiece = [&] {
        if (!piece.empty()) {
            slug += slug.empty() ? piece : "-" + piece;
            piece.clear();
        }
    };
    for (unsigned char c : *latin) {
        if (keep[c]) {
            piece += static_cast<char>(c);
        } else {
            endPiece();
        }
    }
    // Text that ends in a kept character still has its last run in `piece`; without this call
    // "hello world" would lose "world".
    endPiece();
    if (slug.empty()) {
        return std::nullopt;
    }
    return slug;
}

} // namespace orvo
