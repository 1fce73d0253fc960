// Planted for the check of what the compiler read: a kit reading a library it does not link and
// an app header by a relative path.
#include "../../../Orvo/Core/Network/ProbeSession.hpp"
#include <zlib.h>
