/*
 * Gives typed read access to one stored episode row. The wrapper holds the row's object and copies
 * no field, so an accessor looks its attribute up by name at the time of the call. There are no
 * setters; code that needs the row itself takes it from object().
 */
#pragma once

#include "platform/store/FetchRequest.hpp"
#include "platform/store/ManagedObject.hpp"
#include "platform/store/ManagedObjectModel.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// A cached episode of a programme page, keyed by episodeId. Picture fields are full addresses.
class Episode {
public:
    // Shared by the description and the fetch request, so the two cannot drift apart.
    static constexpr const char* entityName = "Episode";
    static platform::EntityDescription entityDescription();
    static platform::FetchRequest fetchRequest() { return platform::FetchRequest::forEntity(entityName); }

    // The object must not be null, as the accessors dereference it without a test.
    explicit Episode(platform::ManagedObjectPtr object) : object_(std::move(object)) {}
    const platform::ManagedObjectPtr& object() const { return object_; }

    // An absent number reads as 0, the same as a stored 0; the text fields keep absence as
    // nullopt.
    std::int64_t episode() const { return object_->integerValue("episode").value_or(0); }
    std::int64_t episodeId() const { return object_->integerValue("episodeId").value_or(0); }
    std::optional<std::string> landscapeImage() const { return object_->stringValue("landscapeImage"); }
    std::optional<std::string> linkVideo() const { return object_->stringValue("linkVideo"); }
    std::optional<std::string> portraitImage() const { return object_->stringValue("portraitImage"); }
    std::int64_t programId() const { return object_->integerValue("programId").value_or(0); }
    std::int64_t season() const { return object_->integerValue("season").value_or(0); }
    std::optional<std::string> summary() const { return object_->stringValue("summary"); }
    std::optional<std::string> title() const { return object_->stringValue("title"); }

private:
    platform::ManagedObjectPtr object_;
};

} // namespace orvo
