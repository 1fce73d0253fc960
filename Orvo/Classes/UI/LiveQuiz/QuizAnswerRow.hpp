#pragma once

#include <string>

namespace orvo {

// How a choice of the question shows: not chosen, chosen (and not yet judged, or judged right),
// chosen and judged wrong, or the right answer.
enum class QuizAnswerMark { idle, chosen, wrong, correct };

// One row of the quiz's answer list: its title ("A. " and the choice's text for the first three
// choices, the text alone after them) and its mark.
struct QuizAnswerRow {
    std::string title;
    QuizAnswerMark mark = QuizAnswerMark::idle;

    bool operator==(const QuizAnswerRow&) const = default;
};

} // namespace orvo
