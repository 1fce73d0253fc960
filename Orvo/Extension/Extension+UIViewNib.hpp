#pragma once

#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <string>

namespace orvo {

// Interface files and reuse identifiers carry the plain class name.
template <class T> std::string identifier() {
    return platform::plainTypeName<T>();
}
template <class T> platform::UINib nib() {
    return platform::UINib(identifier<T>());
}

// The first top-level view of the interface file named after the view's class, loaded with the
// view as owner. A missing file, or one whose first object is not a view, stops the program.
std::shared_ptr<platform::UIView> loadViewFromNib(platform::UIView& view);

// The same, with the message "Error loading nib with name <name>" when the file gives no view.
std::shared_ptr<platform::UIView> loadFromNib(platform::UIView& view);

// Adds the view of loadFromNib as a subview pinned to the view's four edges.
void setupFromNib(platform::UIView& view);

// Adds the first top-level view of the class's interface file as a subview whose safe area is
// pinned to the view's; does nothing when the file gives no view.
void loadNibIntoSafeArea(platform::UIView& view);

} // namespace orvo
