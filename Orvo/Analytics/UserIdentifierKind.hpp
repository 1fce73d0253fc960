#pragma once

#include <string_view>

namespace orvo {

// What a sign-in or registration identifier is, as the analytics events report it.
enum class UserIdentifierKind { email, phone, other };

// `email` when the whole text matches "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,64}"; otherwise
// `phone` when it is not empty and holds decimal digits only; otherwise `other`.
UserIdentifierKind userIdentifierKind(std::string_view identifier);

} // namespace orvo
