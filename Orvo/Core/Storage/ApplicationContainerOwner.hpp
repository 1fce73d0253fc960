#pragma once

#include "Core/Storage/PersistentContainerOwner.hpp"

#include <memory>

namespace orvo {

// The shared application's delegate as the owner of the app's cache container: a reference
// without ownership (the host keeps the application object for the life of the process). Null
// when the delegate owns no container (nothing launched).
std::shared_ptr<PersistentContainerOwner> applicationContainerOwner();

} // namespace orvo
