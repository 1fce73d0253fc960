#include "kits/json/detail/PendingTexts.hpp"

namespace kits::json::detail {

void PendingTexts::add(std::string& target, std::string_view bytes, bool unescaped) {
    if (unescaped) {
        entries_.push_back({&target, nullptr, bytes_.size(), bytes.size()});
        bytes_.append(bytes);
    } else {
        entries_.push_back({&target, bytes.data(), 0, bytes.size()});
    }
}

void PendingTexts::makeFrom(std::size_t from) {
    std::size_t kept = bytes_.size();
    while (entries_.size() > from) {
        const Entry& entry = entries_.back();
        const char* data = entry.data;
        if (data == nullptr) {
            data = bytes_.data() + entry.offset;
            kept = entry.offset;
        }
        // A new string of the exact size, moved in: assigning would round the block up.
        *entry.target = std::string(data, entry.size);
        entries_.pop_back();
    }
    bytes_.resize(kept);
}

} // namespace kits::json::detail
