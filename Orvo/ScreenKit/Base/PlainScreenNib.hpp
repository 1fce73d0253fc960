#pragma once

#include <string>

namespace orvo {

// Registers, once, a nib whose one root view is the size of the screen: for screens that build
// their views in code when the view loads.
void registerPlainScreenNib(const std::string& nibName);

} // namespace orvo
