/*
 * Makes fontconfig use a small configuration held in memory in place of the system's files, unless
 * the environment names another. The configuration is parsed, its font list built and only then
 * made current, and a failure at any step leaves the one in use before. Text set up afterwards can
 * take the returned configuration or, on null, fontconfig's default.
 */
#include "FontConfiguration.hpp"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <iostream>

namespace platform::detail {
namespace {

// The system's font folders and caches; a family not named falls back to sans-serif, which is set
// in DejaVu (the families scripts/setup installs); bitmap-only fonts are left out.
constexpr const char* configuration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <selectfont>
    <rejectfont><pattern><patelt name="scalable"><bool>false</bool></patelt></pattern></rejectfont>
  </selectfont>
</fontconfig>
)";

// Only the presence of a variable counts: one set to an empty string also turns the built-in
// configuration off.
bool userConfigurationNamed() {
    return std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_PATH") != nullptr;
}

} // namespace

FcConfig* useInterfaceFontConfiguration() {
    if (userConfigurationNamed())
        return nullptr;
    FcConfig* config = FcConfigCreate();
    if (config == nullptr)
        return nullptr;
    const auto* text = reinterpret_cast<const FcChar8*>(configuration);
    // The order matters: the folders to scan are known only after parsing, and the configuration
    // becomes current only with its fonts listed. The first failure skips the remaining steps.
    if (!FcConfigParseAndLoadFromMemory(config, text, FcTrue) || !FcConfigBuildFonts(config) ||
        !FcConfigSetCurrent(config)) {
        std::cerr << "the interface's font configuration does not load: the system's is used\n";
        FcConfigDestroy(config);
        return nullptr;
    }
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    // The caller gets a borrowed pointer, kept alive by being current, and must not destroy it.
    return config;
}

} // namespace platform::detail
