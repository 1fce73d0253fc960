/*
 * Wraps one stored schedule row for typed reading. Each getter looks its attribute up by name in
 * the held object when called, so the wrapper keeps no values of its own.
 */
#pragma once

#include "platform/store/FetchRequest.hpp"
#include "platform/store/ManagedObject.hpp"
#include "platform/store/ManagedObjectModel.hpp"

#include <optional>
#include <string>

namespace orvo {

// A cached schedule row: one programme of one channel, stamped with the day it was stored.
class ChannelEntity {
public:
    static constexpr const char* entityName = "ChannelEntity";
    static platform::EntityDescription entityDescription();
    static platform::FetchRequest fetchRequest() { return platform::FetchRequest::forEntity(entityName); }

    // The object must not be null, since the getters dereference it without a check.
    explicit ChannelEntity(platform::ManagedObjectPtr object) : object_(std::move(object)) {}
    const platform::ManagedObjectPtr& object() const { return object_; }

    std::optional<std::string> channel() const { return object_->stringValue("channel"); }
    std::optional<std::string> channelDate() const { return object_->stringValue("channelDate"); }
    std::optional<std::string> endTime() const { return object_->stringValue("endTime"); }
    // Kept as text, so sorting compares characters: "09:00" comes before "10:00", but "9:00" would
    // come after it.
    std::optional<std::string> startTime() const { return object_->stringValue("startTime"); }
    std::optional<std::string> title() const { return object_->stringValue("title"); }

private:
    platform::ManagedObjectPtr object_;
};

} // namespace orvo
