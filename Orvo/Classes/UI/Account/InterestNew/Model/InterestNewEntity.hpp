/*
 * Models the service's answers for the picker. Each type lists its own JSON keys in a tuple that
 * ties a key to a member, so a new member is read only once it has an entry there too. The entity
 * wraps the other types as optional parts, which readers must check before use, and equality
 * compares member by member.
 */
#pragma once

#include "Core/Network/Models/Pagination.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One genre the user may choose as an interest. Missing or null keys read as 0 or empty text.
struct InterestData {
    // The picker marks and saves genres by this id, so ids must differ within a list; two genres
    // with the same id would show as chosen together.
    std::int64_t id = 0;
    std::string name;
    std::string image;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &InterestData::id).orDefault(),
                        kits::json::key("name", &InterestData::name).orDefault(),
                        kits::json::key("image", &InterestData::image).orDefault());

    bool operator==(const InterestData&) const = default;
};

struct InterestMeta {
    Pagination pagination;
    std::string imagePath;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("pagination", &InterestMeta::pagination),
                                                     kits::json::key("image_path", &InterestMeta::imagePath));

    bool operator==(const InterestMeta&) const = default;
};

struct InterestStatus {
    // Zero stands for an accepted request. It is also the starting value, so a reader has to check
    // that a status is there at all before trusting the code.
    std::int64_t code = 0;
    std::string messageServer;
    std::string messageClient;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &InterestStatus::code),
                        kits::json::key("message_server", &InterestStatus::messageServer),
                        kits::json::key("message_client", &InterestStatus::messageClient));

    bool operator==(const InterestStatus&) const = default;
};

// The answer of the genre list and of saving the chosen interests.
struct InterestNewEntity {
    // Optional, so that an answer without a list differs from one with an empty list.
    std::optional<std::vector<InterestData>> data;
    std::optional<InterestMeta> meta;
    std::optional<InterestStatus> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &InterestNewEntity::data),
                                                     kits::json::key("meta", &InterestNewEntity::meta),
                                                     kits::json::key("status", &InterestNewEntity::status));

    bool operator==(const InterestNewEntity&) const = default;
};

} // namespace orvo
