/*
 * Keeps a control's enabled, selected and highlighted flags and a list of actions, each registered
 * for a bit mask of events. Sending events runs the actions whose mask overlaps them, in the order
 * they were added.
 */
#include "platform/uikit/UIControl.hpp"

#include <algorithm>

namespace platform {

void UIControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    setNeedsLayout();
}

void UIControl::setSelected(bool selected) {
    selected_ = selected;
    setNeedsLayout();
}

void UIControl::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    setNeedsLayout();
}

// Flags combine, so a disabled control that is also selected reports both bits.
unsigned UIControl::state() const {
    unsigned s = normal;
    if (highlighted_)
        s |= highlighted;
    if (!enabled_)
        s |= disabled;
    if (selected_)
        s |= selected;
    return s;
}

void UIControl::addEntry(const void* target, std::vector<unsigned char> key, unsigned events,
                         std::function<void(UIControl&)> action) {
    for (Entry& entry : entries_) {
        // Registering the same target and key again widens the existing entry's mask, so the
        // action runs once per send and the newly passed one is dropped. Entries with a null
        // target are not merged.
        if (target && entry.target == target && entry.key == key) {
            entry.events |= events;
            return;
        }
    }
    entries_.push_back({target, std::move(key), events, std::move(action)});
}

void UIControl::addAction(unsigned events, std::function<void(UIControl&)> action) {
    entries_.push_back({nullptr, {}, events, std::move(action)});
}

void UIControl::removeTarget(const Object* target, unsigned events) {
    // Casting to void pointer gives the address of the complete object, whichever base the pointer
    // came through.
    const void* id = target ? dynamic_cast<const void*>(target) : nullptr;
    for (Entry& entry : entries_)
        if (entry.target == id)
            entry.events &= ~events;
    std::erase_if(entries_, [](const Entry& e) { return e.events == 0; });
}

std::size_t UIControl::actionCount(unsigned events) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [events](const Entry& e) { return (e.events & events) != 0; }));
}

void UIControl::sendActions(unsigned events) {
    // An action may close the screen this control is on; keep the control until all have run.
    auto keep = weak_from_this().lock();
    // Running copies lets an action add or remove entries without disturbing the iteration; an
    // entry removed midway still runs this time.
    std::vector<std::function<void(UIControl&)>> actions;
    for (const Entry& entry : entries_)
        if (entry.events & events)
            actions.push_back(entry.action);
    for (auto& action : actions)
        action(*this);
}

} // namespace platform
