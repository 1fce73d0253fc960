#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/TextStyle.hpp"

#include <array>
#include <cstddef>

namespace platform {

// What a text's size depends on besides the text and its font: the width it wraps at (0: none),
// the lines it may take and how its lines break and align.
struct TextSizeKey {
    CGFloat width = 0;
    int lines = 0;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byTruncatingTail;
    NSTextAlignment alignment = NSTextAlignment::natural;
    bool operator==(const TextSizeKey&) const = default;
};

// The last few sizes one text was laid out to, so that a layout pass that asks a label for its
// size again (its intrinsic size, then its size at the width the pass gave it, on every pass)
// does not lay the same text out afresh. The owner clears it whenever its text or font changes.
class TextSizeCache {
public:
    template <typename Measure> CGSize sizeFor(const TextSizeKey& key, Measure&& measure) {
        for (std::size_t i = 0; i < count_; ++i) {
            if (entries_[i].key == key) {
                return entries_[i].size;
            }
        }
        const CGSize size = measure();
        entries_[next_] = {key, size};
        next_ = (next_ + 1) % entries_.size();
        count_ = count_ < entries_.size() ? count_ + 1 : count_;
        return size;
    }

    void clear() { count_ = next_ = 0; }

private:
    struct Entry {
        TextSizeKey key;
        CGSize size;
    };
    std::array<Entry, 4> entries_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

} // namespace platform
