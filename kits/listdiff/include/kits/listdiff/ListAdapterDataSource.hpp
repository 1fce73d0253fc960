#pragma once

#include "kits/listdiff/ListDiffable.hpp"
#include "kits/listdiff/ListSectionController.hpp"

#include "platform/uikit/Object.hpp"

#include <memory>

namespace kits::listdiff {

class ListAdapter;

// What a list adapter shows: the objects, and a section controller for each.
class ListAdapterDataSource : public virtual platform::Object {
public:
    virtual ListDiffableList objects(ListAdapter& adapter) = 0;
    virtual ListSectionControllerPtr sectionControllerFor(ListAdapter& adapter,
                                                          const ListDiffablePtr& object) = 0;
};

} // namespace kits::listdiff
