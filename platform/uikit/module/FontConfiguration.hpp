#pragma once

typedef struct _FcConfig FcConfig;

namespace platform::detail {

// The font configuration the text engine uses: the system's font folders and its font caches, with
// only the few matching rules the interface's fonts need, read from memory. The system's own
// configuration is some fifty files, each parsed at start-up before the first label is measured;
// none of their rendering rules count here, as the text engine fixes its own font options.
// The user's configuration is read instead when FONTCONFIG_FILE or FONTCONFIG_PATH names one.
// Returns the configuration made current, or nullptr when the system's own is used.
FcConfig* useInterfaceFontConfiguration();

} // namespace platform::detail
