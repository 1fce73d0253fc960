/*
 * Writes a countdown record as one line of text and reads it back. Position alone tells the
 * numbers apart, so text and parse must keep the same field order. parse first cuts the text into
 * five pieces, then converts each and gives up at the first that is not a number.
 */
#include "Classes/UI/LiveQuiz/QuizTimerRecord.hpp"

#include <array>
#include <charconv>
#include <string_view>

namespace orvo {

namespace {

constexpr std::string_view kSeparator = "||";

// The whole field must be used up: "12" gives 12, while "12a", " 12", an empty field or a number
// too large for 64 bits gives nothing.
std::optional<std::int64_t> decimal(std::string_view field) {
    std::int64_t number = 0;
    const char* end = field.data() + field.size();
    auto [next, error] = std::from_chars(field.data(), end, number);
    if (field.empty() || error != std::errc() || next != end) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string QuizTimerRecord::text() const {
    std::string joined;
    for (const std::int64_t field :
         {questionId, totalTime, selectedOptionId, correctAnswerId, indexAnswered}) {
        if (!joined.empty()) {
            joined += kSeparator;
        }
        joined += std::to_string(field);
    }
    return joined;
}

std::optional<QuizTimerRecord> QuizTimerRecord::parse(const std::optional<std::string>& stored) {
    std::array<std::string_view, 5> fields{"0", "0", "0", "0", "0"};
    if (stored) {
        std::string_view rest = *stored;
        // "7||30" fills the first two pieces and leaves the other three at their preset "0";
        // anything after a fifth field is ignored.
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const auto cut = rest.find(kSeparator);
            fields[index] = rest.substr(0, cut);
            if (cut == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(cut + kSeparator.size());
        }
    }
    std::array<std::int64_t, 5> numbers{};
    for (std::size_t index = 0; index < fields.size(); ++index) {
        auto number = decimal(fields[index]);
        if (!number) {
            return std::nullopt;
        }
        numbers[index] = *number;
    }
    return QuizTimerRecord{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

} // namespace orvo
