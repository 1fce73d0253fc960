/*
 * Passes the fixture's reset on to the function that resets the app's instances too.
 */
#include "support/AppServiceFixture.hpp"

#include "support/SharedInstances.hpp"

namespace support {

void AppServiceFixture::resetSharedInstances() {
    // Without the qualifier the name would find this method and recurse without end.
    support::resetSharedInstances();
}

} // namespace support
