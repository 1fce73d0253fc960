#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"

#include <string>

namespace orvo {

// What an answer of POST v3 /user/exist {"username"} says of a new e-mail address or phone number.
struct Availability {
    bool available = false; // status code 0
    std::string message;    // the status's messageClient, the transport's description or "Internal Error"
};

// Reads the answer (judged: a status code other than 0 is a failure). A transport failure also
// prints "errror".
Availability readAvailability(const ApiOutcome<PhoneNumberEntity>& outcome);

} // namespace orvo
