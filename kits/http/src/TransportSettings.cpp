/*
 * Reads transport settings from a bundle; a missing or empty CA file setting leaves caFile at the
 * default of TransportSettings.
 */
#include "kits/http/TransportSettings.hpp"

#include "platform/foundation/Bundle.hpp"

namespace kits::http {

TransportSettings TransportSettings::fromBundle(const platform::Bundle& bundle) {
    TransportSettings settings;
    if (auto caFile = bundle.settingString("httpCAFile"); caFile && !caFile->empty())
        settings.caFile = *caFile;
    settings.connectTo = bundle.settingStrings("httpConnectTo");
    return settings;
}

} // namespace kits::http
