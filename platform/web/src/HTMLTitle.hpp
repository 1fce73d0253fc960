#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text of a page's first <title> element, entities decoded and white space collapsed; empty
// when there is none.
std::string htmlTitle(std::string_view html);

} // namespace platform
