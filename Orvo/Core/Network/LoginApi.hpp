#pragma once

#include "Core/Network/BaseApi.hpp"

namespace orvo {

// Sign-in, registration and the visitor token. Its requests are declared by the screens that send them; until
// then a provider over it can be made and kept, and sends nothing.
struct LoginApi : BaseApi {};

} // namespace orvo
