#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// Where a quiz screen left its countdown: stored under "quizTimer" as five decimal integers joined
// by "||" (question, seconds left, choice, verdict or 0, chosen row).
struct QuizTimerRecord {
    std::int64_t questionId = 0;
    std::int64_t totalTime = 0;
    std::int64_t selectedOptionId = 0;
    std::int64_t correctAnswerId = 0;
    std::int64_t indexAnswered = -1;

    std::string text() const;
    // A missing field reads as 0; a field that is not a decimal integer gives nothing.
    static std::optional<QuizTimerRecord> parse(const std::optional<std::string>& stored);

    bool operator==(const QuizTimerRecord&) const = default;
};

} // namespace orvo
