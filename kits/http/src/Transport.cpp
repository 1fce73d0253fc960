/*
 * Picks the transport used by default: the installed one, or the process-wide curl engine when
 * none is installed. The choice lives in one static pointer.
 */
#include "kits/http/Transport.hpp"

#include "CurlEngine.hpp"

#include "platform/foundation/SharedReset.hpp"

namespace kits::http {

namespace {

std::shared_ptr<Transport>& installedTransport() {
    static std::shared_ptr<Transport> installed;
    return installed;
}

} // namespace

std::shared_ptr<Transport> curlTransport() {
    // The engine lives as long as the process; the pointer owns nothing.
    static const std::shared_ptr<Transport> curl(&CurlEngine::shared(), [](Transport*) {});
    return curl;
}

std::shared_ptr<Transport> defaultTransport() {
    const auto& installed = installedTransport();
    return installed ? installed : curlTransport();
}

void installDefaultTransport(std::shared_ptr<Transport> transport) {
    // A static initializer runs once, so repeated installs register a single reset, which brings
    // the curl engine back as default.
    [[maybe_unused]] static const bool resets =
        platform::resetWithMainLoop([] { installedTransport().reset(); });
    installedTransport() = std::move(transport);
}

} // namespace kits::http
