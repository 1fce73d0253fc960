#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The text as a path piece for share links: any script spelled in plain lower-case ASCII, then
// the runs of letters, digits and "-" joined with "-" ("Héllo Wörld!" -> "hello-world"; hyphens
// already there stay, so "a - b" -> "a---b"). None when nothing is left or the transform fails.
std::optional<std::string> slugified(std::string_view text);

} // namespace orvo
