/*
 * Converts bytes to Base64 text and back, with optional line breaks when encoding. Both directions
 * pack a group into a 24-bit number: three bytes are read out as four 6-bit symbols, and four
 * symbols as up to three bytes. Decoding is strict and gives nullopt for malformed text, while
 * empty text decodes to an empty string.
 */
#include "platform/device/Base64.hpp"

#include <array>

namespace platform {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> reverseAlphabet() {
    std::array<int, 256> table{};
    // -1 marks characters outside the alphabet, '=' among them, since 0 is the value of 'A'.
    table.fill(-1);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    }
    return table;
}

} // namespace

std::string base64Encode(std::string_view data, std::size_t lineLength) {
    std::string out;
    std::size_t column = 0;
    auto put = [&](char c) {
        // The break is written just before the next character, so the text never ends in one. A
        // lineLength of 0 means no breaks.
        if (lineLength > 0 && column == lineLength) {
            out += "\r\n";
            column = 0;
        }
        out += c;
        ++column;
    };
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // The single byte "M" (0x4D) becomes 0x4D0000, whose upper two groups are 19 and 16,
        // giving "TQ==".
        unsigned value = static_cast<unsigned char>(data[i]) << 16;
        if (i + 1 < data.size())
            value |= static_cast<unsigned char>(data[i + 1]) << 8;
        if (i + 2 < data.size())
            value |= static_cast<unsigned char>(data[i + 2]);
        put(alphabet[(value >> 18) & 63]);
        put(alphabet[(value >> 12) & 63]);
        put(i + 1 < data.size() ? alphabet[(value >> 6) & 63] : '=');
        put(i + 2 < data.size() ? alphabet[value & 63] : '=');
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    static constexpr auto reverse = reverseAlphabet();
    std::string symbols;
    for (char c : text) {
        if (c != '\r' && c != '\n') {
            symbols += c;
        }
    }
    if (symbols.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        bool last = i + 4 == symbols.size();
        int padding = (symbols[i + 3] == '=') + (symbols[i + 2] == '=');
        // Padding may stand only in the last group, and "x=y" at a group's end is refused.
        if ((padding > 0 && !last) || (symbols[i + 2] == '=' && symbols[i + 3] != '=')) {
            return std::nullopt;
        }
        unsigned value = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            // An '=' in the first two places is still looked up here and fails as -1, as do
            // spaces.
            int digit = reverse[static_cast<unsigned char>(symbols[i + k])];
            if (digit < 0) {
                return std::nullopt;
            }
            value |= static_cast<unsigned>(digit) << (18 - 6 * k);
        }
        out += static_cast<char>((value >> 16) & 0xFF);
        if (padding < 2)
            out += static_cast<char>((value >> 8) & 0xFF);
        if (padding < 1)
            out += static_cast<char>(value & 0xFF);
    }
    return out;
}

} // namespace platform
