#pragma once

#include <string>

namespace platform {

class UIView;

// The visible part of a view tree as an indented outline, one view a line:
//   Type [Controller] #identifier "text" (x,y wxh)
// with the frame in the superview's coordinates. Hidden and transparent views, and views outside
// their window, are left out with their subtrees.
class ViewTreePrinter {
public:
    static std::string print(UIView& root);
    // Every visible window, back to front.
    static std::string printScreen();
};

} // namespace platform
