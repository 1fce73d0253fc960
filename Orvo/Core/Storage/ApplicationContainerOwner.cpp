/*
 * Finds the owner of the cache container by casting the shared application's delegate.
 */
#include "Core/Storage/ApplicationContainerOwner.hpp"

#include "platform/uikit/UIApplication.hpp"

namespace orvo {

std::shared_ptr<PersistentContainerOwner> applicationContainerOwner() {
    auto* owner = dynamic_cast<PersistentContainerOwner*>(platform::UIApplication::shared().delegate());
    // Aliasing an empty pointer leaves no control block, so dropping the last copy deletes
    // nothing.
    return std::shared_ptr<PersistentContainerOwner>(std::shared_ptr<PersistentContainerOwner>(), owner);
}

} // namespace orvo
