#pragma once

namespace orvo {

// The interface files of the sign-in prompt, the message dialog and the dark alert.
void registerDialogNibs();

} // namespace orvo
