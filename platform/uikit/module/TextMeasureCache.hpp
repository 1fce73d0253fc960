#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/TextStyle.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>

namespace platform::detail {

// The sizes texts were last measured to, shared by every label: a screen made again (or another
// label with the same text and style, a tab title, a button) gets its sizes without laying the
// text out again. A size depends only on the text, its style and the width it wraps at, all of
// which the key holds whole; a slot keeps one text, the one measured last. Bounded: at most
// `kSlots` texts are kept.
class TextMeasureCache {
public:
    template <typename Measure>
    CGSize sizeFor(const NSAttributedString& text, const TextStyle& style, CGFloat width, Measure&& measure) {
        const std::size_t slot = hashOf(text, style, width) % kSlots;
        {
            std::lock_guard lock(mutex_);
            const auto& entry = slots_[slot];
            if (entry && entry->width == width && sameStyle(entry->style, style) && entry->text == text) {
                return entry->size;
            }
        }
        const CGSize size = measure();
        std::lock_guard lock(mutex_);
        slots_[slot] = Entry{text, style, width, size};
        return size;
    }

private:
    static constexpr std::size_t kSlots = 256;

    struct Entry {
        NSAttributedString text;
        TextStyle style;
        CGFloat width = 0;
        CGSize size;
    };

    static bool sameStyle(const TextStyle& a, const TextStyle& b) {
        return a.font == b.font && a.color == b.color && a.alignment == b.alignment &&
               a.numberOfLines == b.numberOfLines && a.lineBreakMode == b.lineBreakMode;
    }

    static std::size_t hashOf(const NSAttributedString& text, const TextStyle& style, CGFloat width) {
        std::size_t hash = std::hash<CGFloat>{}(width);
        const auto mix = [&hash](std::size_t value) {
            hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
        };
        for (const auto& run : text.runs()) {
            mix(std::hash<std::string>{}(run.text));
        }
        mix(std::hash<std::string>{}(style.font.fontName()));
        mix(std::hash<double>{}(style.font.pointSize()));
        mix(static_cast<std::size_t>(style.numberOfLines));
        mix(static_cast<std::size_t>(style.lineBreakMode));
        mix(static_cast<std::size_t>(style.alignment));
        return hash;
    }

    std::mutex mutex_;
    std::array<std::optional<Entry>, kSlots> slots_;
};

} // namespace platform::detail
