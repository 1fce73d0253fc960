/*
 * Ties the JSON reply that carries the quiz video's address to C++ values, with LinkURLQuizModel
 * as the envelope around DataLinkUrlQuiz and a jsonKeys table in each pairing JSON names with
 * members.
 */
#pragma once

#include "Classes/UI/LiveQuiz/Model/ResultMetaModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The quiz video's link for this device.
struct DataLinkUrlQuiz {
    std::optional<std::int64_t> id;
    // Empty means no address was given, which is distinct from an empty string, so test it before
    // reading it.
    std::optional<std::string> url;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &DataLinkUrlQuiz::id),
                                                     kits::json::key("url", &DataLinkUrlQuiz::url));

    bool operator==(const DataLinkUrlQuiz&) const = default;
};

// The answer to the quiz link request.
struct LinkURLQuizModel {
    std::optional<DataLinkUrlQuiz> data;
    // Holds image_path and video_path through ResultMetaModel, whereas AnswerModel's meta is a
    // MetaModel.
    std::optional<ResultMetaModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &LinkURLQuizModel::data),
                                                     kits::json::key("meta", &LinkURLQuizModel::meta),
                                                     kits::json::key("status", &LinkURLQuizModel::status));

    bool operator==(const LinkURLQuizModel&) const = default;
};

} // namespace orvo
