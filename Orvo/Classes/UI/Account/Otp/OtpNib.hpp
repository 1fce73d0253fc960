#pragma once

namespace orvo {

// Registers the interface file "OtpViewController" (once): where the code went, the code field,
// the countdown, the change-number and resend links and the register button, wired to their
// owner. The content sits low enough to stay in view while the screen is raised for the keyboard.
void registerOtpNib();

} // namespace orvo
