/*
 * Turns a double into text in Java's layout by reshaping what std::to_chars produces. Values that
 * are not finite are answered first, because exponentForm relies on finding an 'e' and digits
 * after it.
 */
#include "Analytics/Measurement/JavaDoubleText.hpp"

#include <charconv>
#include <cmath>

namespace orvo {

namespace {

// Without a precision, to_chars gives the fewest digits that read back as the same value. Fixed
// form is only asked for below 1e7, so 64 characters are enough.
std::string shortest(double value, std::chars_format format) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value, format);
    return std::string(text, result.ptr);
}

// "1e+07" -> "1.0E7", "2.5e-04" -> "2.5E-4".
std::string exponentForm(double value) {
    std::string text = shortest(value, std::chars_format::scientific);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') == std::string::npos) {
        mantissa += ".0";
    }
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.erase(0, exponent.find_first_not_of("+-"));
    // Drops leading zeros, "07" -> "7", but keeps the last digit whatever it is.
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return mantissa + "E" + (negative ? "-" : "") + exponent;
}

} // namespace

std::string javaDoubleText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    const double magnitude = std::fabs(value);
    // Zero is below 0.001 too, but must stay in fixed form: "0.0".
    if (magnitude != 0 && (magnitude < 1e-3 || magnitude >= 1e7)) {
        return exponentForm(value);
    }
    std::string text = shortest(value, std::chars_format::fixed);
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

} // namespace orvo
