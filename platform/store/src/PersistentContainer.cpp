/*
 * Ties a model, a store file and a view context together. The constructor makes the context
 * without a store; loadPersistentStores() opens the file and attaches it. If opening fails, the
 * error is returned and nothing is attached.
 */
#include "platform/store/PersistentContainer.hpp"

#include "SqliteStore.hpp"

#include "platform/foundation/Sandbox.hpp"

namespace platform {

PersistentContainer::PersistentContainer(std::string name, ManagedObjectModel model)
    : name_(std::move(name)), model_(std::make_shared<const ManagedObjectModel>(std::move(model))),
      description_{defaultDirectoryURL() / (name_ + ".sqlite")},
      viewContext_(std::make_unique<ManagedObjectContext>(model_, nullptr)) {}

std::filesystem::path PersistentContainer::defaultDirectoryURL() {
    return Sandbox::applicationSupport();
}

StoreFailure PersistentContainer::loadPersistentStores() {
    auto store = SqliteStore::open(description_.url, *model_);
    if (!store) {
        return store.error();
    }
    viewContext_->attachStore(std::move(store.value()));
    return std::nullopt;
}

} // namespace platform
