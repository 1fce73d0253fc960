#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kits::graphql {

namespace detail {

// True when two texts of `size` bytes (one to two words) have the same first word and the same
// last word: together the two cover every byte.
template <class Word> inline bool sameEnds(const char* a, const char* b, std::size_t size) {
    Word left[2];
    Word right[2];
    std::memcpy(&left[0], a, sizeof(Word));
    std::memcpy(&right[0], b, sizeof(Word));
    std::memcpy(&left[1], a + size - sizeof(Word), sizeof(Word));
    std::memcpy(&right[1], b + size - sizeof(Word), sizeof(Word));
    return left[0] == right[0] && left[1] == right[1];
}

} // namespace detail

// True when two keys are the same text. A map or a record is searched key by key, and most keys
// differ in their length or their first or last letter: those are told apart without a call. Keys
// of up to 16 letters (most of them) are compared as words, without a call either.
inline bool sameKey(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) {
        return false;
    }
    if (size == 0) {
        return true;
    }
    if (a.front() != b.front() || a.back() != b.back()) {
        return false;
    }
    if (size >= 8 && size <= 16) {
        return detail::sameEnds<std::uint64_t>(a.data(), b.data(), size);
    }
    if (size >= 4 && size < 8) {
        return detail::sameEnds<std::uint32_t>(a.data(), b.data(), size);
    }
    return size > 16 ? a == b : size < 3 || a[1] == b[1];
}

} // namespace kits::graphql
