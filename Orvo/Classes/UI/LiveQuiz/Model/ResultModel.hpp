/*
 * Ties the JSON reply with a player's final score to C++ values, with ResultModel as the envelope
 * around ResultQuizData and a jsonKeys table in each pairing JSON names with members.
 */
#pragma once

#include "Classes/UI/LiveQuiz/Model/ResultMetaModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// The player's score at the end of a quiz.
struct ResultQuizData {
    std::optional<std::int64_t> totalQuestion;
    std::optional<std::int64_t> totalRight;
    // Empty and 0 differ: 0 is a reported score of no points, while empty means no score was
    // given; value_or(0) would merge the two.
    std::optional<std::int64_t> totalPoint;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("total_question", &ResultQuizData::totalQuestion),
                        kits::json::key("total_right", &ResultQuizData::totalRight),
                        kits::json::key("total_point", &ResultQuizData::totalPoint));

    bool operator==(const ResultQuizData&) const = default;
};

// The answer to the result request.
struct ResultModel {
    std::optional<ResultQuizData> data;
    // The same meta type as in LinkURLQuizModel, so a change to ResultMetaModel affects both
    // replies.
    std::optional<ResultMetaModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ResultModel::data),
                                                     kits::json::key("meta", &ResultModel::meta),
                                                     kits::json::key("status", &ResultModel::status));

    bool operator==(const ResultModel&) const = default;
};

} // namespace orvo
