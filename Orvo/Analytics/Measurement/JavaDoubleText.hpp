#pragma once

#include <string>

namespace orvo {

// The shortest decimal text that reads back as the same double, always with a fraction digit
// ("12.0"); magnitudes from 10,000,000 up or below 0.001 in exponent form ("1.0E7", "2.5E-4").
// Not-a-number is "NaN", the infinities "Infinity" and "-Infinity".
std::string javaDoubleText(double value);

} // namespace orvo
