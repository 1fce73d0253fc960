/*
 * Builds the cache container on the first get() and returns the same one afterwards. Model and
 * load failures are printed to stderr rather than passed to the caller, who still receives a
 * container.
 */
#include "Core/Storage/LazyPersistentContainer.hpp"

#include "Core/Storage/OrvoTVModel.hpp"

#include <cstdio>

namespace orvo {

namespace {

void reportUnresolved(const platform::StoreError& error) {
    std::fprintf(stderr, "Unresolved error %s, %s\n", error.localizedDescription().c_str(),
                 error.userInfoDescription().c_str());
}

} // namespace

std::shared_ptr<platform::PersistentContainer> LazyPersistentContainer::get() {
    if (container_) {
        return container_;
    }
    auto model = OrvoTVModel::make();
    if (!model) {
        reportUnresolved(model.error());
        // With no usable model an empty one stands in and no store is loaded; keeping it in
        // container_ means the model is not tried again.
        container_ = std::make_shared<platform::PersistentContainer>(
            OrvoTVModel::name, platform::ManagedObjectModel::make({}).value());
        return container_;
    }
    container_ = std::make_shared<platform::PersistentContainer>(OrvoTVModel::name, std::move(model).value());
    // container_ is already set, so a later get() does not repeat a failed load.
    if (auto failure = container_->loadPersistentStores()) {
        reportUnresolved(*failure);
    }
    return container_;
}

} // namespace orvo
