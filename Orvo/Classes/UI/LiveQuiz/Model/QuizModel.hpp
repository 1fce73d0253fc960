/*
 * Holds a quiz question and its choices as plain values, with QuizOptions nested in QuizModel and
 * a jsonKeys table in each pairing JSON names with members.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One answer choice of a quiz question.
struct QuizOptions {
    std::optional<std::int64_t> id;
    std::optional<std::string> value;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &QuizOptions::id),
                                                     kits::json::key("value", &QuizOptions::value));

    bool operator==(const QuizOptions&) const = default;
};

// The question running now: the fields of the quiz's document in the "quiz" collection.
struct QuizModel {
    std::optional<std::int64_t> questionId;
    std::optional<std::string> question;
    std::optional<std::int64_t> sort;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> duration;
    // No list and an empty list are different values and compare unequal, so code that walks the
    // choices must test for the list first.
    std::optional<std::vector<QuizOptions>> options;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("question_id", &QuizModel::questionId),
        kits::json::key("question", &QuizModel::question), kits::json::key("sort", &QuizModel::sort),
        kits::json::key("total", &QuizModel::total), kits::json::key("duration", &QuizModel::duration),
        kits::json::key("options", &QuizModel::options));

    // Compares the choices in order as well, so the same options in another sequence, or one
    // changed text, make two questions unequal.
    bool operator==(const QuizModel&) const = default;
};

} // namespace orvo
