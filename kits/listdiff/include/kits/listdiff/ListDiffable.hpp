#pragma once

#include "kits/listdiff/DiffIdentifier.hpp"

#include <memory>
#include <vector>

namespace kits::listdiff {

// An object a list can diff: its identifier says which object it is, its equality whether it
// changed. Two objects with the same identifier and unequal contents are an update.
class ListDiffable {
public:
    virtual ~ListDiffable() = default;
    virtual DiffIdentifier diffIdentifier() const = 0;
    virtual bool isEqualToDiffableObject(const ListDiffable& other) const = 0;
};

using ListDiffablePtr = std::shared_ptr<const ListDiffable>;
using ListDiffableList = std::vector<ListDiffablePtr>;

} // namespace kits::listdiff
