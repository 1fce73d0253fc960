#pragma once

#include "Classes/UGC/TalentCategory/Model/CategoryTalentEntityPostModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The answer of the upload-data request; its "meta" is text.
struct CategoryTalentPostEntity {
    std::optional<CategoryTalentEntityPostModel> data;
    std::optional<std::string> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &CategoryTalentPostEntity::data),
                        kits::json::key("meta", &CategoryTalentPostEntity::meta),
                        kits::json::key("status", &CategoryTalentPostEntity::status));

    // The id the upload may go out under: only an accepted answer (status 200) that names the new
    // video registers an upload; anything else uploads nothing.
    std::optional<std::int64_t> acceptedVideoId() const {
        if (!status || status->code != 200 || !data)
            return std::nullopt;
        return data->id;
    }
    // The text to show when the answer registers no upload.
    std::string refusalMessage() const {
        if (status && !status->messageClient.empty())
            return status->messageClient;
        return "Something wrong, please try again later";
    }

    bool operator==(const CategoryTalentPostEntity&) const = default;
};

} // namespace orvo
