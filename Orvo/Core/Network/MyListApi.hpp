#pragma once

#include "Core/Network/BaseApi.hpp"

namespace orvo {

// The user's bookmark lists. Its requests are declared by the screens that send them; until then
// a provider over it can be made and kept, and sends nothing.
struct MyListApi : BaseApi {};

} // namespace orvo
