/*
 * Carries one item as a plain value whose equality compares the members one by one, so two models
 * are equal only if all of their values match.
 */
#pragma once

#include "Classes/UI/Explore/Model/ItemGenreCategoryModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// One item of a slider or a grid: what its card shows and what a tap opens.
struct HeadlineModel {
    HeadlineModel() = default;
    // The initialisers follow the order in which the members are declared, not the parameter
    // order. Members without a parameter, such as desc, link and maxHeight, keep their defaults.
    HeadlineModel(std::int64_t id, std::optional<std::string> image, std::optional<std::string> title,
                  std::optional<std::int64_t> programId, std::optional<std::string> programTitle,
                  std::optional<std::string> iconImage, std::optional<std::string> label = std::nullopt)
        : programId(programId), programTitle(std::move(programTitle)), title(std::move(title)),
          image(std::move(image)), iconImage(std::move(iconImage)), id(id), label(std::move(label)) {}

    std::optional<std::int64_t> programId;
    std::optional<std::string> programTitle;
    std::optional<std::string> title;
    std::optional<std::string> image;
    std::optional<std::string> iconImage;
    std::int64_t id = 0;
    std::optional<std::string> desc;
    std::optional<std::string> link;
    // Starts as an engaged, empty list. That is not equal to std::nullopt, so resetting it makes a
    // model differ from a default one.
    std::optional<std::vector<std::string>> listImage = std::vector<std::string>{};
    std::optional<ItemGenreCategoryModel> itemGenreCategory;
    double maxHeight = 0;
    std::int64_t releaseDate = 0;
    std::optional<std::string> label;

    bool operator==(const HeadlineModel&) const = default;
};

} // namespace orvo
