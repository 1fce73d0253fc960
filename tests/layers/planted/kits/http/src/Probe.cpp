// Planted for the layer check's own test: allowed in a source (the HTTP kit links the foundation
// and libcurl privately).
#include "platform/foundation/RunLoop.hpp"
#include <curl/curl.h>
