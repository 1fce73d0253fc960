/*
 * Reduces the outcome of an account lookup to a yes or no with a text to show.
 */
#include "Classes/UI/Account/ProfileField/AvailabilityCheck.hpp"

#include <iostream>

namespace orvo {

Availability readAvailability(const ApiOutcome<PhoneNumberEntity>& outcome) {
    if (const PhoneNumberEntity* answer = outcome.model()) {
        return {true, answer->status.messageClient};
    }
    // Dereferenced without a check: an outcome that has no model must hold a failure.
    const ApiFailure& failure = *outcome.failure();
    if (failure.kind == ApiFailure::Kind::network || failure.kind == ApiFailure::Kind::refused) {
        std::cout << "errror\n";
    }
    return {false, failure.message};
}

} // namespace orvo
