#pragma once

#include "platform/store/ManagedObjectContext.hpp"
#include "platform/store/ManagedObjectModel.hpp"
#include "platform/store/StoreError.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

/// Where a container keeps its store.
struct PersistentStoreDescription {
    std::filesystem::path url;
};

/// A named model, its store file and the main-thread context over it. The default store is
/// "<Application Support>/<name>.sqlite" in the sandbox.
class PersistentContainer {
public:
    PersistentContainer(std::string name, ManagedObjectModel model);
    PersistentContainer(const PersistentContainer&) = delete;
    PersistentContainer& operator=(const PersistentContainer&) = delete;

    /// The sandbox's Application Support folder.
    static std::filesystem::path defaultDirectoryURL();

    const std::string& name() const { return name_; }
    const ManagedObjectModel& managedObjectModel() const { return *model_; }
    const PersistentStoreDescription& storeDescription() const { return description_; }
    /// Chooses another store file; takes effect at the next loadPersistentStores().
    void setStoreDescription(PersistentStoreDescription description) {
        description_ = std::move(description);
    }

    /// Opens (or creates) the store file. A file that cannot be used as this model's store is
    /// set aside and replaced by a new one; the error answered is what remained unrecoverable.
    /// Until a store has loaded, the view context answers every operation with an error. The
    /// view context stays the same object throughout.
    StoreFailure loadPersistentStores();
    bool isLoaded() const { return viewContext_->hasStore(); }

    ManagedObjectContext& viewContext() { return *viewContext_; }

private:
    std::string name_;
    std::shared_ptr<const ManagedObjectModel> model_;
    PersistentStoreDescription description_;
    std::unique_ptr<ManagedObjectContext> viewContext_;
};

} // namespace platform
