/*
 * Holds an answer's body to its byte limit, cutting off the excess or refusing the answer, and
 * notes in the receipt which happened.
 */
#include "kits/http/BodyMeter.hpp"

#include <algorithm>

namespace kits::http {

bool BodyMeter::take(std::string& body, std::string_view piece) {
    receipt.receivedBytes += piece.size();
    // The min keeps the unsigned subtraction from wrapping. With maxBytes 10 and 8 bytes held,
    // room is 2: a 5-byte piece is cut to 2 or refused whole, yet receivedBytes grows by 5.
    const std::uint64_t room = limit.maxBytes - std::min<std::uint64_t>(body.size(), limit.maxBytes);
    if (piece.size() > room) {
        receipt.exceeded = true;
        if (limit.overflow == BodyLimit::Overflow::refuse) {
            receipt.refused = true;
            return false;
        }
        piece = piece.substr(0, static_cast<std::size_t>(room));
    }
    body.append(piece);
    return true;
}

bool BodyMeter::acceptsDeclaredLength(std::uint64_t length) {
    if (limit.overflow != BodyLimit::Overflow::refuse || length <= limit.maxBytes)
        return true;
    receipt.exceeded = true;
    receipt.refused = true;
    return false;
}

Error BodyMeter::refusal() const {
    return Error{ErrorKind::unknown, BodyLimit::tooLargeDescription,
                 "the answer is larger than " + std::to_string(limit.maxBytes) + " bytes"};
}

} // namespace kits::http
