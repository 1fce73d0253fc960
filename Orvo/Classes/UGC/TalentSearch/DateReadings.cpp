#include "Classes/UGC/TalentSearch/DateReadings.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace orvo {

std::uint64_t DateReadings::hashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

// The slot holding `text`, or the empty one where it would go.
std::size_t DateReadings::slotFor(std::string_view text, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = slots_[index];
        if (!slot.used)
            return index;
        if (slot.hash == hash && slot.length == text.size() &&
            std::char_traits<char>::compare(texts_.data() + slot.offset, text.data(), text.size()) == 0)
            return index;
    }
}

std::optional<DateReadings::Reading> DateReadings::find(std::string_view text) const {
    if (slots_.empty())
        return std::nullopt;
    const Slot& slot = slots_[slotFor(text, hashOf(text))];
    if (!slot.used)
        return std::nullopt;
    return slot.readable ? Reading(platform::Date{slot.seconds}) : Reading();
}

void DateReadings::add(std::string_view text, Reading reading) {
    if (4 * (count_ + 1) > 3 * slots_.size())
        grow();
    const std::uint64_t hash = hashOf(text);
    Slot& slot = slots_[slotFor(text, hash)];
    if (!slot.used) {
        slot = Slot{hash, static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size())};
        slot.used = true;
        texts_.append(text);
        ++count_;
    }
    slot.readable = reading.has_value();
    slot.seconds = reading ? reading->timeIntervalSince1970 : 0;
}

void DateReadings::grow() {
    std::vector<Slot> old(std::max<std::size_t>(16, 2 * slots_.size()));
    std::swap(old, slots_);
    const std::size_t mask = slots_.size() - 1;
    for (Slot& slot : old) {
        if (!slot.used)
            continue;
        std::size_t index = slot.hash & mask;
        while (slots_[index].used)
            index = (index + 1) & mask;
        slots_[index] = std::move(slot);
    }
}

} // namespace orvo
