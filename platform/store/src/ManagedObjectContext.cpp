/*
 * Tracks objects in memory over one store. Inserts, changes and deletions wait in three lists
 * until save() passes them to the store together, and the lists are emptied only when that
 * succeeds. A registry of weak pointers maps entity and key to the live object, so a row fetched
 * twice yields the same object while someone holds it. fetch() asks the store first and then
 * corrects the answer with the pending changes, using the same comparison rules for filtering and
 * sorting in memory.
 */
#include "platform/store/ManagedObjectContext.hpp"

#include "SqliteStore.hpp"

#include <algorithm>

namespace platform {

namespace {

StoreError noStoreError() {
    return StoreError{StoreError::Code::noStore, "The persistent container has no loaded store.", {}};
}

bool matches(const ManagedObject& object, const FetchRequest& request) {
    if (!request.predicate) {
        return true;
    }
    // An empty term list matches every object, as std::all_of is true for an empty range.
    return std::all_of(
        request.predicate->terms.begin(), request.predicate->terms.end(),
        [&](const auto& term) { return compareValues(object.value(term.key), term.value) == 0; });
}

// Sort descriptors first, then saved rows by key, then unsaved inserts in insertion order.
bool sortsBefore(const ManagedObject& a, const ManagedObject& b, const FetchRequest& request) {
    for (const auto& sort : request.sortDescriptors) {
        int order = compareValues(a.value(sort.key), b.value(sort.key));
        if (order != 0) {
            return sort.ascending ? order < 0 : order > 0;
        }
    }
    if (a.primaryKey() && b.primaryKey()) {
        return *a.primaryKey() < *b.primaryKey();
    }
    // Two unsaved inserts answer false in both directions and so count as equal; the stable sort
    // then leaves them in insertion order.
    return a.primaryKey().has_value() && !b.primaryKey().has_value();
}

} // namespace

ManagedObjectContext::ManagedObjectContext(std::shared_ptr<const ManagedObjectModel> model,
                                           std::shared_ptr<SqliteStore> store)
    : model_(std::move(model)), store_(std::move(store)) {}

// Objects may outlive the context, so their back pointers are cleared to keep setValue() from
// calling into a destroyed context. Changed and deleted rows are reached through registered_,
// while unsaved inserts are not registered and need their own loop.
ManagedObjectContext::~ManagedObjectContext() {
    for (auto& [key, weak] : registered_) {
        if (auto object = weak.lock()) {
            object->context_ = nullptr;
        }
    }
    for (const auto& object : inserted_) {
        object->context_ = nullptr;
    }
}

StoreResult<const EntityDescription*> ManagedObjectContext::entityForName(const std::string& name) const {
    if (const auto* entity = model_->entity(name)) {
        return entity;
    }
    return StoreError{StoreError::Code::unknownEntity,
                      "The model has no entity named \"" + name + "\".",
                      {{"entity", name}}};
}

StoreResult<ManagedObjectPtr> ManagedObjectContext::insertNewObject(const std::string& entityName) {
    auto entity = entityForName(entityName);
    if (!entity) {
        return entity.error();
    }
    if (!store_) {
        return noStoreError();
    }
    // The constructor is private to ManagedObject and its friend, which std::make_shared could not
    // call. The object must still be owned by a shared_ptr, because noteUpdated() relies on
    // shared_from_this().
    ManagedObjectPtr object(new ManagedObject(model_, entity.value(), this, std::nullopt, {}));
    inserted_.push_back(object);
    return object;
}

// Rejects unknown names and misfit values before the store sees the request. It also protects the
// in-memory matching, where an unknown key would read as absent and match an absent term value.
StoreFailure ManagedObjectContext::checkRequest(const EntityDescription& entity,
                                                const FetchRequest& request) const {
    auto unknown = [&](const std::string& key) {
        return StoreError{StoreError::Code::unknownAttribute,
                          "The entity " + entity.name() + " has no attribute \"" + key + "\".",
                          {{"entity", entity.name()}, {"key", key}}};
    };
    if (request.predicate) {
        for (const auto& term : request.predicate->terms) {
            const auto* attribute = entity.attribute(term.key);
            if (attribute == nullptr) {
                return unknown(term.key);
            }
            if (!valueFits(attribute->type, term.value)) {
                return StoreError{StoreError::Code::invalidValue,
                                  "The predicate value for " + entity.name() + "." + term.key +
                                      " is not of type " + attributeTypeName(attribute->type) + ".",
                                  {{"entity", entity.name()}, {"key", term.key}}};
            }
        }
    }
    for (const auto& sort : request.sortDescriptors) {
        if (entity.attribute(sort.key) == nullptr) {
            return unknown(sort.key);
        }
    }
    return std::nullopt;
}

ManagedObjectPtr ManagedObjectContext::registeredObject(const EntityDescription& entity,
                                                        std::int64_t primaryKey) {
    auto found = registered_.find({&entity, primaryKey});
    if (found == registered_.end()) {
        return nullptr;
    }
    auto object = found->second.lock();
    // The last holder has let go of the object, so the stale entry is dropped and the caller
    // builds a new one.
    if (!object) {
        registered_.erase(found);
    }
    return object;
}

StoreResult<std::vector<ManagedObjectPtr>> ManagedObjectContext::fetch(const FetchRequest& request) {
    auto entity = entityForName(request.entityName);
    if (!entity) {
        return entity.error();
    }
    if (auto failure = checkRequest(*entity.value(), request)) {
        return *failure;
    }
    if (!store_) {
        return noStoreError();
    }
    auto rows = store_->fetch(*entity.value(), request);
    if (!rows) {
        return rows.error();
    }
    std::vector<ManagedObjectPtr> objects;
    for (auto& row : rows.value()) {
        auto object = registeredObject(*entity.value(), row.primaryKey);
        // A live object keeps its in-memory values and the row just read is ignored; otherwise a
        // fetch would overwrite unsaved changes.
        if (!object) {
            object.reset(
                new ManagedObject(model_, entity.value(), this, row.primaryKey, std::move(row.values)));
            // Stored as a weak pointer, so the registry does not keep fetched rows alive.
            registered_[{entity.value(), row.primaryKey}] = object;
        }
        // A row changed or deleted in memory answers as it stands in memory.
        if (!object->deleted_ && (!object->updated_ || matches(*object, request))) {
            objects.push_back(std::move(object));
        }
    }
    addPendingMatches(*entity.value(), request, objects);
    return objects;
}

// Adds what the store could not know about. If a saved name "a" was changed to "b" in memory, a
// fetch for "b" does not find the row in the store, and it is added here. Unsaved inserts that
// match are added as well.
void ManagedObjectContext::addPendingMatches(const EntityDescription& entity, const FetchRequest& request,
                                             std::vector<ManagedObjectPtr>& objects) const {
    bool pending = false;
    for (const auto& object : updated_) {
        if (&object->entity() != &entity) {
            continue;
        }
        // Set even if the object is already listed, since a changed sort attribute may have moved
        // it to another place.
        pending = true;
        bool listed = std::find(objects.begin(), objects.end(), object) != objects.end();
        if (!listed && !object->deleted_ && matches(*object, request)) {
            objects.push_back(object);
        }
    }
    for (const auto& object : inserted_) {
        if (&object->entity() == &entity && matches(*object, request)) {
            objects.push_back(object);
            pending = true;
        }
    }
    // Without pending changes to this entity the order answered by the store stands.
    if (pending) {
        std::stable_sort(objects.begin(), objects.end(),
                         [&](const auto& a, const auto& b) { return sortsBefore(*a, *b, request); });
    }
}

void ManagedObjectContext::deleteObject(const ManagedObjectPtr& object) {
    // Ignores null, objects of another context and repeated deletions, so a row enters deleted_ at
    // most once.
    if (!object || object->context_ != this || object->deleted_) {
        return;
    }
    object->deleted_ = true;
    if (!object->primaryKey_) {
        // The store has no row for an unsaved insert, so there is nothing to delete at save time.
        inserted_.erase(std::remove(inserted_.begin(), inserted_.end(), object), inserted_.end());
        object->context_ = nullptr;
        return;
    }
    // An object changed earlier stays in updated_ too; save() skips it there and sends only the
    // deletion.
    deleted_.push_back(object);
}

void ManagedObjectContext::noteUpdated(ManagedObject& object) {
    // Takes shared ownership, so a changed row survives until the save even if the caller drops
    // it.
    updated_.push_back(object.shared_from_this());
}

bool ManagedObjectContext::hasChanges() const {
    return !inserted_.empty() || !updated_.empty() || !deleted_.empty();
}

StoreFailure ManagedObjectContext::save() {
    if (!hasChanges()) {
        return std::nullopt;
    }
    if (!store_) {
        return noStoreError();
    }
    StoreChanges changes;
    for (const auto& object : inserted_) {
        // The changes point at the objects' own values instead of copying them; the pending lists
        // keep those objects alive during the store call. The key 0 is a placeholder, as the real
        // one comes back from the store.
        changes.inserts.push_back({object->entity_, 0, &object->values_});
    }
    for (const auto& object : updated_) {
        if (!object->deleted_) {
            changes.updates.push_back({object->entity_, *object->primaryKey_, &object->values_});
        }
    }
    for (const auto& object : deleted_) {
        changes.deletes.push_back({object->entity_, *object->primaryKey_, nullptr});
    }
    auto newKeys = store_->save(changes);
    // Returns before any object or list is touched, so a failed save can simply be tried again.
    if (!newKeys) {
        return newKeys.error();
    }
    // Relies on the store answering one key per insert, in the order of changes.inserts.
    // Registering the object makes later fetches answer this same instance.
    for (std::size_t i = 0; i < inserted_.size(); ++i) {
        inserted_[i]->primaryKey_ = newKeys.value()[i];
        registered_[{inserted_[i]->entity_, newKeys.value()[i]}] = inserted_[i];
    }
    for (const auto& object : updated_) {
        // Cleared so that the next setValue() reports the object again; otherwise later changes
        // would not be saved.
        object->updated_ = false;
    }
    for (const auto& object : deleted_) {
        registered_.erase({object->entity_, *object->primaryKey_});
        // A deleted object stays readable for its holders, but it no longer belongs to the context
        // and later changes to it are not tracked.
        object->context_ = nullptr;
    }
    inserted_.clear();
    updated_.clear();
    deleted_.clear();
    return std::nullopt;
}

} // namespace platform
