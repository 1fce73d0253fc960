// Planted for the layer check's own test: a public header including what its module links only
// privately (the foundation, libcurl).
#pragma once
#include "platform/foundation/RunLoop.hpp"
#include <curl/curl.h>
