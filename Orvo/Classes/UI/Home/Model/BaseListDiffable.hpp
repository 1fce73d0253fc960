#pragma once

#include "kits/listdiff/ListDiffable.hpp"

#include <cstdint>

namespace orvo {

// Base of every home section and item entity: `identifier` is what the list diffs by; each entity
// says itself when another object is equal to it.
class BaseListDiffable : public kits::listdiff::ListDiffable {
public:
    std::int64_t identifier = 0;

    kits::listdiff::DiffIdentifier diffIdentifier() const override { return identifier; }
    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        const auto* entity = dynamic_cast<const BaseListDiffable*>(&other);
        return entity != nullptr && entity->identifier == identifier;
    }
};

} // namespace orvo
