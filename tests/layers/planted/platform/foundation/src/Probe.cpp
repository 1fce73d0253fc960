// Planted for the layer check's own test: the bottom of the platform reaching up into the kits.
#include "platform/foundation/RunLoop.hpp"
#include "kits/http/Provider.hpp"
