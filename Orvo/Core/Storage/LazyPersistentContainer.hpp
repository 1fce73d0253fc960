#pragma once

#include "platform/store/PersistentContainer.hpp"

#include <memory>

namespace orvo {

// The application object's cache container, "OrvoTVModel": made and loaded on first use, then kept
// for the life of the process. A store that cannot be loaded is reported as "Unresolved error ..."
// and leaves the container without a store, so every cache operation fails and says so.
class LazyPersistentContainer {
public:
    std::shared_ptr<platform::PersistentContainer> get();
    bool isCreated() const { return container_ != nullptr; }

private:
    std::shared_ptr<platform::PersistentContainer> container_;
};

} // namespace orvo
