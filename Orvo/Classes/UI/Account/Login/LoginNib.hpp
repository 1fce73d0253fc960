#pragma once

namespace orvo {

// Registers the interface file "LoginViewController" (once): the user-name and password fields
// with their error labels, the sign-in button and the forgot-password and register links, wired
// to their owner.
void registerLegacyLoginNib();

} // namespace orvo
