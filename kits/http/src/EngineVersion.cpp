/*
 * Returns libcurl's own version text, with the Debian source revision added when the build defines
 * one.
 */
#include "kits/http/EngineVersion.hpp"

#include <curl/curl.h>

namespace kits::http {

std::string engineVersion() {
    std::string text = curl_version();
#ifdef ORVO_CURL_DEBIAN_REVISION
    text += " (Debian source revision " ORVO_CURL_DEBIAN_REVISION ")";
#endif
    return text;
}

} // namespace kits::http
