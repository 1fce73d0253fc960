#pragma once

namespace orvo {

// Registers the interface file "RegisterViewController" (once): the tab host, the phone and
// e-mail entries with their error labels, the password, the terms links, Next, the sign-in link
// and Skip, wired to their owner.
void registerLegacyRegisterNib();

} // namespace orvo
