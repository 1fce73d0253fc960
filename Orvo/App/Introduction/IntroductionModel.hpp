/*
 * Describes the introduction answer as nested plain structs, from the whole answer down to a
 * single page. Each struct ties its members to their JSON names in a jsonKeys tuple, so a new
 * member needs an entry there as well as a declaration.
 */
#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One page of the first-launch introduction.
struct IntroductionDataModel {
    std::int64_t sorting = 0; // carried, not used for ordering or display
    std::optional<std::string> image;
    std::string title;
    std::string content;

    // Pairs each JSON name with a pointer to its member. Being static, the tuple adds nothing to
    // the size of a page.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("sorting", &IntroductionDataModel::sorting),
                        kits::json::key("image", &IntroductionDataModel::image),
                        kits::json::key("title", &IntroductionDataModel::title),
                        kits::json::key("content", &IntroductionDataModel::content));
    // Compares every field, sorting included, so two pages that look alike on screen can still be
    // unequal.
    bool operator==(const IntroductionDataModel&) const = default;
};

// Paging counters of the answer. The presenter passes on only the page list, so these numbers do
// not lead to requests for further pages.
struct PaginationIntroductionModel {
    std::int64_t perPage = 0;
    std::int64_t currentPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("per_page", &PaginationIntroductionModel::perPage),
                        kits::json::key("current_page", &PaginationIntroductionModel::currentPage),
                        kits::json::key("total", &PaginationIntroductionModel::total),
                        kits::json::key("total_page", &PaginationIntroductionModel::totalPage));
    bool operator==(const PaginationIntroductionModel&) const = default;
};

// The meta block of the introduction answer (decoded, read by nothing).
struct IntrodctionMetaModel {
    // A plain member, so a meta block holds counters even before decoding, all zero; only
    // imagePath can be marked as absent.
    PaginationIntroductionModel pagination;
    std::optional<std::string> imagePath;
    std::string videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &IntrodctionMetaModel::pagination),
                        kits::json::key("image_path", &IntrodctionMetaModel::imagePath),
                        kits::json::key("video_path", &IntrodctionMetaModel::videoPath));
    bool operator==(const IntrodctionMetaModel&) const = default;
};

// The introduction answer: the pages in the service's order, the meta block and the status.
struct IntroductionModel {
    // The position in this list is the page's position on screen: cellForItem looks up the entry
    // by the item's index.
    std::vector<IntroductionDataModel> data;
    std::optional<IntrodctionMetaModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &IntroductionModel::data),
                                                     kits::json::key("meta", &IntroductionModel::meta),
                                                     kits::json::key("status", &IntroductionModel::status));
    bool operator==(const IntroductionModel&) const = default;
};

} // namespace orvo
