#pragma once

#include "kits/json/EnumCases.hpp"
#include "kits/json/Key.hpp"
#include "kits/json/detail/Failure.hpp"
#include "kits/json/detail/LargePages.hpp"
#include "kits/json/detail/Reader.hpp"
#include "kits/json/detail/Scanner.hpp"
#include "kits/json/detail/Traits.hpp"

#include <boost/json/value.hpp>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kits::json::detail {

// Reads the value at the scanner into `out` by the rules of T, pulling tokens as it goes: no tree,
// and each text a record keeps is copied once, into its member (in a long list, when its item is
// whole: PendingTexts says why). The code is made for each type from its key list: a record
// matches its keys against the names it declares, compared as constants, and stores each member
// in place.
//
// Returns false for anything the tree reader would refuse, for a key written twice in one object
// (the tree reader knows which one counts) and for text the scanner does not take. `out` is then
// partly filled, and the caller reads the text again through the tree, which gives the one
// authoritative result: the same value, or the error.
template <class T> bool pull(Scanner& scanner, T& out);

// Scalars other than the short integers the scanner reads go through the tree reader's own rules:
// the same ranges, the same refusals.
template <class T> bool readNumber(const boost::json::value& number, T& out) {
    Failure ignored;
    return read(number, out, ignored);
}

template <class T> bool pullNumber(Scanner& scanner, T& out) {
    std::int64_t integer = 0;
    if (!scanner.integer(integer)) {
        boost::json::value other;
        return scanner.number(other) && readNumber(other, out);
    }
    if constexpr (Integer<T>) {
        if (!std::in_range<T>(integer)) {
            return false;
        }
        out = static_cast<T>(integer);
        return true;
    } else if constexpr (std::floating_point<T>) {
        out = static_cast<T>(static_cast<double>(integer));
        return true;
    } else {
        return readNumber(boost::json::value(integer), out);
    }
}

template <class E> bool pullEnumText(Scanner& scanner, E& out) {
    static constexpr auto table = jsonCases(E{});
    std::string_view text;
    if (!scanner.text(text)) {
        return false;
    }
    bool hasTexts = false;
    for (const auto& entry : table.entries) {
        if (!entry.isNumber) {
            hasTexts = true;
            if (entry.text == text) {
                out = entry.value;
                return true;
            }
        }
    }
    if (hasTexts && table.fallback) {
        out = *table.fallback;
        return true;
    }
    return false;
}

// A list whose items fill this many bytes (1 MB) is sized from its text from then on.
template <class T> constexpr std::size_t kLongList = (std::size_t{1} << 20) / sizeof(typename T::value_type);

// A list with more than this (1 MB) of text after its start is likely to be long: its items' texts
// wait for their item from the first one (PendingTexts).
constexpr std::size_t kLargeText = std::size_t{1} << 20;

// A long list that has filled its room gets room for as many more items as the rest of the text
// holds at the bytes its items took so far, rather than twice its room: each doubling moves every
// item so far into a fresh block, and blocks of tens of MB are mapped and faulted in afresh. At
// least an eighth more, so a list whose items get shorter still grows in few steps; never more
// than the rest of the text could hold (an item and the comma after it take two bytes at least).
template <class T> void makeRoom(const Scanner& scanner, const char* first, T& out) {
    const std::size_t size = out.size();
    if (size != out.capacity() || size < kLongList<T>) {
        return;
    }
    const auto used = static_cast<std::size_t>(scanner.position() - first);
    const std::size_t estimate = scanner.left() / std::max<std::size_t>(1, used / size) + 1;
    out.reserve(size + std::min(std::max(estimate, size / 8), scanner.left() / 2 + 1));
    if constexpr (!std::same_as<typename T::value_type, bool>) {
        preferLargePages(out.data(), out.capacity() * sizeof(typename T::value_type));
    }
}

template <class T> bool pullArray(Scanner& scanner, T& out) {
    if (!scanner.open('[')) {
        return false;
    }
    out.clear();
    if (scanner.close(']')) {
        return true;
    }
    const char* const first = scanner.position();
    PendingTexts& pending = scanner.pending();
    const bool waited = pending.waiting();
    do {
        makeRoom(scanner, first, out);
        if constexpr (std::same_as<typename T::value_type, bool>) {
            bool element = false; // std::vector<bool> hands out proxies, not references
            if (!pull(scanner, element)) {
                return false;
            }
            out.push_back(element);
        } else {
            if (out.size() == kLongList<T> || (out.empty() && scanner.left() > kLargeText)) {
                pending.wait(true); // the items outgrow the cache, or are likely to
            }
            const std::size_t texts = pending.mark();
            if (!pull(scanner, out.emplace_back())) {
                return false;
            }
            pending.make(texts); // before the next item can move this one
        }
    } while (scanner.take(','));
    pending.wait(waited);
    // The text after the list, or longer items later in it, made the estimate too high: the list
    // keeps no more room than doubling would have left it.
    if (out.size() >= kLongList<T> && out.capacity() > 2 * out.size()) {
        out.shrink_to_fit();
    }
    return scanner.close(']');
}

template <class T> bool pullMap(Scanner& scanner, T& out) {
    if (!scanner.open('{')) {
        return false;
    }
    out.clear();
    if (scanner.close('}')) {
        return true;
    }
    do {
        std::string_view key;
        if (!scanner.key(key)) {
            return false;
        }
        auto placed = out.try_emplace(std::string(key));
        if (!placed.second || !pull(scanner, placed.first->second)) {
            return false; // a key written twice: the tree reader knows which one wins
        }
    } while (scanner.take(','));
    return scanner.close('}');
}

template <class K> struct KeyParts;
template <class Owner, class Member, WhenAbsent Policy> struct KeyParts<Key<Owner, Member, Policy>> {
    using MemberType = Member;
    static constexpr WhenAbsent policy = Policy;
};

template <class T, std::size_t I>
using KeyPartsOf = KeyParts<std::remove_cvref_t<decltype(std::get<I>(T::jsonKeys))>>;

template <class T, std::size_t I> auto& memberOf(T& out) {
    return out.*(std::get<I>(T::jsonKeys).member);
}

// The key is the I-th of T's list: its length and bytes compared with the name as constants.
template <class T, std::size_t I> bool isKey(std::string_view key) {
    constexpr std::string_view name = std::get<I>(T::jsonKeys).name;
    return key.size() == name.size() && std::memcmp(key.data(), name.data(), name.size()) == 0;
}

// The I-th member's key has come: its value, where null leaves a lenient member as it is.
template <class T, std::size_t I, std::size_t N>
bool pullMember(Scanner& scanner, T& out, std::bitset<N>& seen) {
    if (seen[I]) {
        return false; // a key written twice: the tree reader knows which one counts
    }
    seen.set(I);
    using Parts = KeyPartsOf<T, I>;
    if constexpr (!IsOptional<typename Parts::MemberType>::value &&
                  Parts::policy == WhenAbsent::keepsInitialValue) {
        if (scanner.peek() == 'n') {
            return scanner.literal("null");
        }
    }
    return pull(scanner, memberOf<T, I>(out));
}

// The I-th member's key did not come: a std::optional is reset, a lenient member keeps its initial
// value, any other fails the record.
template <class T, std::size_t I> bool missing(T& out) {
    using Parts = KeyPartsOf<T, I>;
    if constexpr (IsOptional<typename Parts::MemberType>::value) {
        memberOf<T, I>(out).reset();
        return true;
    } else {
        return Parts::policy == WhenAbsent::keepsInitialValue;
    }
}

// T's key names, in key-list order, and whether each is spelt in the text as it is (plain bytes).
template <class T, std::size_t... I> constexpr auto namesOf(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{std::get<I>(T::jsonKeys).name...};
}

constexpr bool isPlain(std::string_view name) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

template <std::size_t N> constexpr bool allDifferent(const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (names[i] == names[j]) {
                return false;
            }
        }
    }
    return true;
}

template <class T, std::size_t... I> constexpr auto plainNamesOf(std::index_sequence<I...>) {
    return std::array<bool, sizeof...(I)>{isPlain(std::get<I>(T::jsonKeys).name)...};
}

// The index of `key` in T's list, or the list's size for a key it does not list.
template <class T, std::size_t... I> std::size_t indexOf(std::string_view key, std::index_sequence<I...>) {
    std::size_t found = sizeof...(I);
    (void)((isKey<T, I>(key) && ((found = I), true)) || ...);
    return found;
}

template <class T, std::size_t... I>
bool pullRecord(Scanner& scanner, T& out, std::index_sequence<I...> keys) {
    static constexpr auto names = namesOf<T>(keys);
    static constexpr auto plain = plainNamesOf<T>(keys);
    constexpr std::size_t count = sizeof...(I);
    if constexpr (!allDifferent(names)) {
        return false; // one key filling two members: left to the tree reader
    }
    if (!scanner.open('{')) {
        return false;
    }
    std::bitset<count> seen;
    if (!scanner.close('}')) {
        // Answers mostly list keys in the order the record declares them, with a few the record
        // does not list between: the key after the last one read is tried first, in place.
        std::size_t next = 0;
        do {
            std::size_t index = count;
            if (next < count && plain[next] && scanner.takePlainKey(names[next])) {
                index = next;
            } else {
                std::string_view key;
                if (!scanner.key(key)) {
                    return false;
                }
                index = indexOf<T>(key, keys);
            }
            bool ok = true;
            if (!((index == I && ((ok = pullMember<T, I>(scanner, out, seen)), true)) || ...)) {
                ok = scanner.skip();
            }
            if (!ok) {
                return false;
            }
            next = index + 1;
        } while (scanner.take(','));
        if (!scanner.close('}')) {
            return false;
        }
    }
    return ((seen[I] || missing<T, I>(out)) && ...);
}

template <class T> bool pullText(Scanner& scanner, T& out) {
    std::string_view text;
    if (!scanner.text(text)) {
        return false;
    }
    if constexpr (IsOptional<T>::value) {
        if (scanner.pending().waiting() && text.size() > PendingTexts::kShort) [[unlikely]] {
            scanner.pending().add(out.emplace(), text, scanner.unescaped(text));
        } else {
            out.emplace(text.data(), text.size());
        }
    } else {
        if (scanner.pending().waiting() && text.size() > out.capacity()) [[unlikely]] {
            scanner.pending().add(out, text, scanner.unescaped(text));
        } else {
            out.assign(text.data(), text.size());
        }
    }
    return true;
}

template <class T> bool pull(Scanner& scanner, T& out) {
    if constexpr (std::same_as<T, bool>) {
        switch (scanner.peek()) {
        case 't':
            out = true;
            return scanner.literal("true");
        case 'f':
            out = false;
            return scanner.literal("false");
        default:
            return false;
        }
    } else if constexpr (Integer<T> || std::floating_point<T>) {
        return pullNumber(scanner, out);
    } else if constexpr (std::same_as<T, std::string>) {
        return pullText(scanner, out);
    } else if constexpr (std::same_as<T, boost::json::value>) {
        return scanner.value(out);
    } else if constexpr (IsOptional<T>::value) {
        if (scanner.peek() == 'n') {
            out.reset();
            return scanner.literal("null");
        }
        if constexpr (std::same_as<typename T::value_type, std::string>) {
            return pullText(scanner, out);
        } else {
            return pull(scanner, out.emplace());
        }
    } else if constexpr (IsShared<T>::value) {
        if (scanner.peek() == 'n') {
            return false;
        }
        out = std::make_shared<typename T::element_type>();
        return pull(scanner, *out);
    } else if constexpr (IsVector<T>::value) {
        return pullArray(scanner, out);
    } else if constexpr (IsStringMap<T>::value) {
        return pullMap(scanner, out);
    } else if constexpr (MappedEnum<T>) {
        return scanner.peek() == '"' ? pullEnumText(scanner, out) : pullNumber(scanner, out);
    } else if constexpr (Record<T>) {
        return pullRecord(
            scanner, out,
            std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(T::jsonKeys)>>>{});
    } else {
        static_assert(alwaysFalse<T>,
                      "kits::json cannot decode this type: declare jsonKeys or jsonCases for it");
        return false;
    }
}

// The whole of `text` as one value of T, by pull(); nothing but white space may follow it.
template <class T> bool pullWhole(std::string_view text, T& out) {
    Scanner scanner(text);
    if (!pull(scanner, out) || !scanner.atEnd()) {
        return false;
    }
    scanner.pending().make(0);
    return true;
}

} // namespace kits::json::detail
