#pragma once

#include "platform/store/PersistentContainer.hpp"

#include <memory>

namespace orvo {

// The application object as the cache sees it: the owner of the app's persistent container.
class PersistentContainerOwner {
public:
    virtual ~PersistentContainerOwner() = default;
    // The container, created and loaded on first use.
    virtual std::shared_ptr<platform::PersistentContainer> persistentContainer() = 0;
};

} // namespace orvo
