#pragma once

#include "Extension/Extension+UIViewNib.hpp"
#include "kits/listdiff/ListSectionController.hpp"
#include "platform/uikit/FatalError.hpp"

#include <memory>
#include <string>

namespace orvo {

// A reusable cell from the interface file named after the cell class (also its reuse
// identifier), for this section controller at `index`. No collection context, or a cell of
// another class, is a programming error that stops the program with `failureMessage`.
template <class Cell>
std::shared_ptr<Cell> dequeueNibCell(kits::listdiff::ListSectionController& controller, int index,
                                     const std::string& failureMessage) {
    kits::listdiff::ListCollectionContext* context = controller.collectionContext();
    if (!context) {
        platform::fatalError(failureMessage);
    }
    auto cell = std::dynamic_pointer_cast<Cell>(
        context->dequeueReusableCellFromNib(identifier<Cell>(), controller, index));
    if (!cell) {
        platform::fatalError(failureMessage);
    }
    return cell;
}

// The same, failing with "Can't create " and the class name.
template <class Cell>
std::shared_ptr<Cell> dequeueCell(kits::listdiff::ListSectionController& controller, int index) {
    return dequeueNibCell<Cell>(controller, index, "Can't create " + identifier<Cell>());
}

} // namespace orvo
