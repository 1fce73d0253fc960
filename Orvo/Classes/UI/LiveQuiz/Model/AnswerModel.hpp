/*
 * Ties the JSON reply to a submitted answer to C++ values: AnswerModel is the envelope, AnswerData
 * the verdict inside it, and each struct's jsonKeys table pairs JSON names with members.
 */
#pragma once

#include "Core/Network/Models/MetaModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// The service's verdict on one answer.
struct AnswerData {
    std::optional<std::int64_t> userAnswer;
    std::optional<std::int64_t> rightAnswer;
    // A boolean under the JSON name "status"; the envelope has its own "status" one level up,
    // holding a StatusModel.
    std::optional<bool> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("user_answer", &AnswerData::userAnswer),
                        kits::json::key("right_answer", &AnswerData::rightAnswer),
                        kits::json::key("status", &AnswerData::status));

    // An empty optional equals only another empty one, so a verdict without status differs from
    // one whose status is false.
    bool operator==(const AnswerData&) const = default;
};

// The answer to an answer request.
struct AnswerModel {
    std::optional<AnswerData> data;
    std::optional<MetaModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &AnswerModel::data),
                                                     kits::json::key("meta", &AnswerModel::meta),
                                                     kits::json::key("status", &AnswerModel::status));

    bool operator==(const AnswerModel&) const = default;
};

} // namespace orvo
