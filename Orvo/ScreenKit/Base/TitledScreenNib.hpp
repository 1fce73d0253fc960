#pragma once

#include <string>

namespace orvo {

// Registers, once, the interface file `nibName` of a screen whose layout is still its title alone:
// a dark root view with `title` in a centred label (identifier "screen.title").
void registerTitledScreenNib(const std::string& nibName, const std::string& title);

} // namespace orvo
