#pragma once

namespace orvo {

// Registers the interface file "LoginNewViewController" (once): the fields, error labels, sign-in
// button, forgot-password button, the agreement and register texts, wired to their owner.
void registerLoginNewNib();

} // namespace orvo
