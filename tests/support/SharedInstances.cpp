#include "support/SharedInstances.hpp"

#include "support/SignInCredentials.hpp"

#include "platform/foundation/RunLoop.hpp"

namespace support {

void resetSharedInstances() {
    recordSignInCredentials();
    platform::RunLoop::main().reset();
}

} // namespace support
