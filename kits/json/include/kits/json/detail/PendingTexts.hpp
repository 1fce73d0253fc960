#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kits::json::detail {

// The heap texts of one item of a long list, made when the item is whole, the last one first.
//
// A record's members are destroyed in the reverse of their declared order, and a list's items
// first to last. Texts made as they come lie in the heap in their declared order, so freeing the
// list steps back through each item and forward from one item to the next; once the records
// outgrow the cache, glibc's free takes about half as long again as when it walks the heap one
// way. Made the last one first, an item's texts lie in the order they are freed.
class PendingTexts {
public:
    // The texts a std::string holds inside itself (libstdc++'s room; any other figure only changes
    // which texts wait).
    static constexpr std::size_t kShort = 15;

    // Whether texts wait for their item: only in the items of a long list, or of one with a long
    // text after it (see pullArray), where the records and their texts outgrow the cache; for a
    // shorter list the waiting costs more than it saves.
    bool waiting() const { return waiting_; }
    void wait(bool waiting) { waiting_ = waiting; }

    // Where the texts of the item about to be read begin.
    std::size_t mark() const { return entries_.size(); }

    // `target` is to hold `bytes`, which do not fit the room it has (a text that fits is made at
    // once). `unescaped` says `bytes` lie in a buffer the next text reuses (they are copied);
    // otherwise they lie in the text being read, which outlives the decode.
    void add(std::string& target, std::string_view bytes, bool unescaped);

    // Makes the texts added since `from`, the last one first.
    void make(std::size_t from) {
        if (entries_.size() > from) {
            makeFrom(from);
        }
    }

private:
    struct Entry {
        std::string* target;
        const char* data; // null: the bytes are in bytes_ at `offset`
        std::size_t offset;
        std::size_t size;
    };

    void makeFrom(std::size_t from);

    std::vector<Entry> entries_;
    std::string bytes_;
    bool waiting_ = false;
};

} // namespace kits::json::detail
