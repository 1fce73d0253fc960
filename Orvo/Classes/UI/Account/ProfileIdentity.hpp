#pragma once

namespace orvo {

// Names the user of the stored profile (when one with data is stored) to the outside services:
// the marketing service gets the user id, name, e-mail and city, the analytics service the user
// id, and the analytics manager the birth date (0 when absent).
void shareStoredProfileIdentity();

} // namespace orvo
