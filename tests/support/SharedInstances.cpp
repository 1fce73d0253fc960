/*
 * Returns shared state to a fresh start between tests; credentials are read from the keychain file
 * first, before the loop's reset runs.
 */
#include "support/SharedInstances.hpp"

#include "support/SignInCredentials.hpp"

#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace support {

void resetSharedInstances() {
    recordSignInCredentials();
    platform::RunLoop::main().reset();
}

void forgetStores() {
    platform::UserDefaults::resetStandard();
    platform::Keychain::resetStandard();
}

} // namespace support
