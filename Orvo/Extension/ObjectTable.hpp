#pragma once

#include "platform/uikit/Object.hpp"

#include <map>
#include <memory>

namespace orvo {

// Values kept beside UI objects, one per object, for as long as the object lives (the phone's
// associated objects). Entries of objects that are gone are never found and are dropped as the
// table changes.
template <class Value> class ObjectTable {
public:
    const Value* find(const platform::Object& object) const {
        auto it = entries_.find(&object);
        if (it == entries_.end() || it->second.token.expired())
            return nullptr;
        return &it->second.value;
    }

    void set(const platform::Object& object, Value value) {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.token.expired() ? entries_.erase(it) : std::next(it);
        entries_[&object] = Entry{object.lifetimeToken(), std::move(value)};
    }

private:
    struct Entry {
        std::weak_ptr<const void> token;
        Value value;
    };
    std::map<const void*, Entry> entries_;
};

} // namespace orvo
