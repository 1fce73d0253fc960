#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text run through an ICU transform, forward ("Any-Latin; Latin-ASCII; Lower;" turns
// "Héllo Wörld" into "hello world"). nullopt when the transform identifier names no transform.
std::optional<std::string> transliterated(std::string_view text, std::string_view transform);

} // namespace platform
