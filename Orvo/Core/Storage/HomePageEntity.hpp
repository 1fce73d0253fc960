/*
 * Reads a stored home lineup row through typed accessors. The field accessors pass their attribute
 * name to the private integer() or text() helper, except createDate(), which asks the object for a
 * date directly. No value is cached in the wrapper, so two wrappers around the same object read
 * the same attributes.
 */
#pragma once

#include "platform/foundation/Date.hpp"
#include "platform/store/FetchRequest.hpp"
#include "platform/store/ManagedObject.hpp"
#include "platform/store/ManagedObjectModel.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// A cached item of a home lineup, keyed by the pair (homepageId, contentId). Picture fields are full
// addresses; createDate is the moment the row was inserted.
class HomePageEntity {
public:
    static constexpr const char* entityName = "HomePageEntity";
    static platform::EntityDescription entityDescription();
    static platform::FetchRequest fetchRequest() { return platform::FetchRequest::forEntity(entityName); }

    // Keeps the pointer it is given, which must not be null: integer(), text() and createDate()
    // dereference it untested.
    explicit HomePageEntity(platform::ManagedObjectPtr object) : object_(std::move(object)) {}
    const platform::ManagedObjectPtr& object() const { return object_; }

    std::int64_t contentId() const { return integer("contentId"); }
    std::optional<std::string> contentTitle() const { return text("contentTitle"); }
    std::optional<std::string> contentType() const { return text("contentType"); }
    // Empty when the row has no date, unlike the integer fields, where a missing value becomes 0.
    std::optional<platform::Date> createDate() const { return object_->dateValue("createDate"); }
    std::int64_t currentDate() const { return integer("currentDate"); }
    std::optional<std::string> displayType() const { return text("displayType"); }
    std::int64_t duration() const { return integer("duration"); }
    std::int64_t episode() const { return integer("episode"); }
    std::optional<std::string> genre() const { return text("genre"); }
    std::int64_t homepageId() const { return integer("homepageId"); }
    std::optional<std::string> iconImage() const { return text("iconImage"); }
    std::optional<std::string> landscapeImage() const { return text("landscapeImage"); }
    std::optional<std::string> link() const { return text("link"); }
    std::int64_t mandatoryLogin() const { return integer("mandatoryLogin"); }
    std::optional<std::string> portraitImage() const { return text("portraitImage"); }
    std::int64_t programId() const { return integer("programId"); }
    std::optional<std::string> programTitle() const { return text("programTitle"); }
    std::optional<std::string> releaseDate() const { return text("releaseDate"); }
    // An integer in the store, whereas releaseDate() is text, so the two cannot be compared
    // without a conversion.
    std::int64_t releaseDateQuiz() const { return integer("releaseDateQuiz"); }
    std::int64_t season() const { return integer("season"); }
    std::int64_t sorting() const { return integer("sorting"); }
    std::optional<std::string> startDate() const { return text("startDate"); }
    std::optional<std::string> summary() const { return text("summary"); }
    std::optional<std::string> terms() const { return text("terms"); }

private:
    // Serves the 16, 32 and 64-bit attributes alike. A missing value becomes 0, so a row without a
    // homepageId and one whose homepageId is 0 look the same to a caller.
    std::int64_t integer(const char* key) const { return object_->integerValue(key).value_or(0); }
    // Passes absence on as nullopt, so a caller can tell a missing text from an empty one.
    std::optional<std::string> text(const char* key) const { return object_->stringValue(key); }

    platform::ManagedObjectPtr object_;
};

} // namespace orvo
