#pragma once

namespace orvo {

// Registers the interface file "NewRegisterViewController" (once): the two tabs, the e-mail and
// phone inputs, the two password fields, the four error labels and the register button.
void registerNewRegisterNib();

} // namespace orvo
